/*
 * Plain data for one piece of equipment, whose default member values make a record with no
 * resistance set neutral.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Defs.h"
#include "rules/EffectParameter.h"

namespace qb {

// One piece of equipment; its position in EquipData is its identifier.
struct EquipParameter {
    std::string Name;
    std::string NameEN;
    int32_t ID = 0;
    int32_t HP = 0;  // not read by any rule
    int32_t Atk = 0;
    int32_t Def = 0;
    int32_t Price = 0;
    std::string Instruction;
    std::string InstructionEN;
    Defs::RARITY Rarity = Defs::RARITY::Common;
    int32_t Rank = 1;
    // RegistValue turns Middle into 2 - 2 = 0, so an unset resistance counts for nothing; the
    // enumeration's zero would mean Immune.
    Defs::REGIST_STRENGTH RegistStrength_Fire = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Ice = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Thunder = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Silence = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Paralyze = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Poison = Defs::REGIST_STRENGTH::Middle;
    Defs::REGIST_STRENGTH RegistStrength_Darkness = Defs::REGIST_STRENGTH::Middle;
    // EnemyParameter has no such field, so code shared by both types cannot rely on it.
    Defs::REGIST_STRENGTH RegistStrength_Curse = Defs::REGIST_STRENGTH::Middle;
    std::string IconSprite;
    // Entry i belongs with OnHitEffectPercent[i], so add, remove and reorder in both vectors
    // together.
    std::vector<EffectParameter> OnHitEffect;
    std::vector<int32_t> OnHitEffectPercent;  // parallel to OnHitEffect
};

}  // namespace qb
