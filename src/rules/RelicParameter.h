#pragma once

#include <cstdint>
#include <string>

#include "rules/Defs.h"

namespace qb {

// One relic; what it does is fixed by its identifier, which is also its position in RelicData.
struct RelicParameter {
    std::string Name;
    std::string NameEN;
    Defs::RELICS ID = Defs::RELICS::attackUp;
    int32_t Price = 0;
    std::string Instruction;
    std::string InstructionEN;
    Defs::RARITY Rarity = Defs::RARITY::Common;
    std::string IconSprite;
};

}  // namespace qb
