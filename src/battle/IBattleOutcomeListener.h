#pragma once

#include <memory>

namespace qb {

class Enemy;

// How a battle's end reaches the game state machine.
class IBattleOutcomeListener {
public:
    virtual ~IBattleOutcomeListener() = default;
    // A fight is won and it is not the run's final one: the rewards for this enemy.
    virtual void EnterRewardState(std::shared_ptr<Enemy> enemy) = 0;
    // The fight that ends the run's last level is won.
    virtual void DefeatBoss() = 0;
    // The adventurer is dead.
    virtual void OnGameOver() = 0;
    // The last boss has died and its second form follows.
    virtual void SetLastBossSecondForm() = 0;
};

}  // namespace qb
