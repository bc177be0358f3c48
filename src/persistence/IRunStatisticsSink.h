#pragma once

#include <cstdint>

#include "rules/Defs.h"

namespace qb {

// Where the rules report what happens during a run: the start of a run, battles won and turns played,
// HP changes of both sides, blocked attack strength and gold. StatisticsManager counts them.
class IRunStatisticsSink {
public:
    virtual ~IRunStatisticsSink() = default;

    // The start of a new run, before anything else of it.
    virtual void ClearAllData() = 0;
    virtual void SetDifficulty(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel) = 0;
    virtual void SetJob(Defs::JOB_TYPE job) = 0;

    // A won battle.
    virtual void EnemyDefeated() = 0;
    // An enemy's HP change, as the smaller of the loss and the HP before it; a heal (negative) is ignored.
    virtual void DamageDealed(int32_t damageDealed) = 0;
    // The adventurer's HP change, as the smaller of the loss and the HP before it; a heal is ignored.
    virtual void DamageTaken(int32_t damageTaken) = 0;
    // A battle turn, after the adventurer's action has been resolved.
    virtual void BattleTurnPassed() = 0;
    // An attack on the adventurer: the larger of 0 and its strength minus the damage it did.
    virtual void DamageBlocked(int32_t blockedDamage) = 0;
    // A gain of gold, with the amount.
    virtual void GoldEarned(int32_t earnedGold) = 0;
    // A change of gold by 0 or less, with the amount negated.
    virtual void GoldUsed(int32_t usedGold) = 0;
};

}  // namespace qb
