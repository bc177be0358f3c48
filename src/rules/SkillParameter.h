#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Defs.h"
#include "rules/EffectParameter.h"

namespace qb {

// One skill; its position in SkillData is its identifier.
struct SkillParameter {
    std::string Name;
    std::string NameEN;
    int32_t Power = 0;  // damage base as a percentage of the stat named by RefAbility; 0 deals no damage
    std::vector<Defs::ELEMENTS> Element;
    std::vector<EffectParameter> EffectToSelf;
    std::vector<EffectParameter> EffectToOpponent;
    bool EnableOnSilence = false;  // not read: a silenced player uses no skill
    int32_t ID = 0;
    int32_t TimesOfUse = 1;
    std::string IconSprite;
    std::string Instruction;  // may hold placeholders filled from the skill's effects
    std::string InstructionEN;
    int32_t Price = 0;
    Defs::RARITY Rarity = Defs::RARITY::Common;
    int32_t Rank = 1;
    Defs::SKILL_ATTACK_REF_ABILITY RefAbility = Defs::SKILL_ATTACK_REF_ABILITY::standard_atk;
    Defs::BATTLE_MOTION Motion = Defs::BATTLE_MOTION::slash;
};

}  // namespace qb
