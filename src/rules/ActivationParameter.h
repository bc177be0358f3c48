#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Defs.h"

namespace qb {

// One item; identifiers start at 1, so an item sits at position ID - 1 of ItemData.
struct ActivationParameter {
    std::string Name;
    std::string NameEN;
    int32_t ID = 1;
    int32_t EffectValue1 = 0;
    int32_t EffectValue2 = 0;
    int32_t Accuracy = 100;  // percentage chance that an effect aimed at the enemy lands
    int32_t EffectType = 0;  // code of the item's effect
    int32_t Price = 0;
    int32_t TimesOfUse = 1;  // not read: an item is used once
    std::string Instruction;
    std::string InstructionEN;
    Defs::RARITY Rarity = Defs::RARITY::Common;
    int32_t Rank = 1;
    std::vector<Defs::ELEMENTS> Element;
    bool canActivateInStateMove = false;
    std::string IconSprite;
};

}  // namespace qb
