#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Defs.h"

namespace qb {

// One substitution in an enemy's attacks, applied when its maniac modifier is active.
struct AttackPatturnReplace {
    Defs::ATTACKS AttackPatternReplace = Defs::ATTACKS::Standard;
    Defs::ATTACKS NewAttackPattern = Defs::ATTACKS::Standard;
    int32_t NewAttackPatternFreq = 0;
    int32_t NewAttackPatternCoolDown = 0;
};

// One enemy; its position in EnemyData is its ENEMYS value.
struct EnemyParameter {
    std::string Name;
    std::string NameEN;
    int32_t ID = 0;
    int32_t HP = 0;
    int32_t Atk = 0;
    int32_t Def = 0;
    std::vector<Defs::ATTACKS> AttackPattern;
    std::vector<int32_t> AttackPatternFrequency;  // parallel to AttackPattern
    std::vector<int32_t> AttackPatternCoolDown;   // parallel to AttackPattern
    int32_t Rank = 1;
    Defs::RARITY Rarity = Defs::RARITY::Common;
    Defs::ENEMY_STATUS_CHANGE_TYPE StatusChangeType = Defs::ENEMY_STATUS_CHANGE_TYPE::Balanced;
    Defs::REGIST_STRENGTH RegistStrength_Fire = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Ice = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Thunder = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Silence = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Paralyze = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Poison = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Darkness = Defs::REGIST_STRENGTH::Middle;
    std::string EnemySprite;
    std::string EnemyMaterial;  // may be empty
    Defs::ENEMY_NERF_TYPE NerfType = Defs::ENEMY_NERF_TYPE::none;
    std::vector<AttackPatturnReplace> ManiacReplacer;
};

}  // namespace qb
