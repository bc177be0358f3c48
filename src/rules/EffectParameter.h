#pragma once

#include <cstdint>
#include <string>

#include "rules/Defs.h"

namespace qb {

// One effect that an attack, skill or equipment applies.
struct EffectParameter {
    std::string Name;
    std::string NameEN;
    Defs::EFFECTS EffectID = Defs::EFFECTS::attackUp;
    int32_t EffectValue = 0;
    int32_t EffectTime = 0;
};

}  // namespace qb
