#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Defs.h"
#include "rules/EffectParameter.h"

namespace qb {

// One enemy attack; its position in AttackData is its ATTACKS value.
struct AttackParameter {
    std::string Name;
    std::string NameEN;
    int32_t Power = 0;  // damage base as a percentage of the enemy's ATK; 0 deals no damage
    std::vector<Defs::ELEMENTS> Element;
    std::vector<EffectParameter> EffectToSelf;
    std::vector<EffectParameter> EffectToOpponent;
    bool EnableOnSilence = false;
    int32_t NextAttackData = 0;  // ATTACKS value of the follow-up reserved for the next turn; 0 for none
    int32_t ID = 0;
    Defs::BATTLE_MOTION Motion = Defs::BATTLE_MOTION::slash;
};

}  // namespace qb
