#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/Defs.h"

namespace qb {

class Enemy;

// The battle-ready enemies events prepare (EnemyManager's draws and the Enemy constructor), and the
// name an enemy is shown with.
class IEventEnemies {
public:
    virtual ~IEventEnemies() = default;
    // A new Enemy from GetRandomEnemy(rank, isNormal), remembering baseRank as the rank it was met at.
    virtual std::shared_ptr<Enemy> CreateRandomEnemy(int32_t rank, bool isNormal, int32_t baseRank) = 0;
    // A new Enemy from a fixed record.
    virtual std::shared_ptr<Enemy> CreateEnemy(Defs::ENEMYS id, int32_t baseRank) = 0;
    // Enemy::Name in the current language.
    virtual std::string GetEnemyName(const Enemy& enemy) const = 0;
};

}  // namespace qb
