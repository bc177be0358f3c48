#pragma once

#include <cstdint>
#include <vector>

#include "player/PlayerObj.h"
#include "rules/Defs.h"

namespace qb {

// An object that acts in battle through the item rules: an effect code, two parameters, an accuracy
// and element tags.
class PlayerActivationObj : public PlayerObj {
public:
    virtual int32_t GetEffectType() const = 0;
    virtual int32_t GetEffectValue1() const = 0;
    virtual int32_t GetEffectValue2() const = 0;
    virtual int32_t GetAccuracy() const = 0;
    // A new list: the caller may change it freely.
    virtual std::vector<Defs::ELEMENTS> GetElements() const = 0;
};

}  // namespace qb
