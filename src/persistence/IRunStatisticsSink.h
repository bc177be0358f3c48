#pragma once

#include <cstdint>

namespace qb {

// The counts of the current run, as the rules report them while they play (the run statistics
// component answers it). Negative amounts of damage are healing and are not counted there.
class IRunStatisticsSink {
public:
    virtual ~IRunStatisticsSink() = default;
    virtual void EnemyDefeated() = 0;
    virtual void DamageDealed(int32_t damageDealed) = 0;
    virtual void DamageTaken(int32_t damageTaken) = 0;
    virtual void BattleTurnPassed() = 0;
    virtual void DamageBlocked(int32_t blockedDamage) = 0;
    virtual void GoldEarned(int32_t earnedGold) = 0;
    virtual void GoldUsed(int32_t usedGold) = 0;
};

}  // namespace qb
