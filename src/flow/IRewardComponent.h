#pragma once

#include <memory>
#include <vector>

namespace qb {

class Enemy;
class PlayerObj;

// The reward flow. Each form ends, once the player has taken or skipped everything, by calling
// GameManager::EnterMoveState.
class IRewardComponent {
public:
    virtual ~IRewardComponent() = default;
    // Money, growth and the item-or-skill reward for a defeated enemy.
    virtual void RewardStart(std::shared_ptr<Enemy> enemy) = 0;
    // A one-of-several choice among the given objects.
    virtual void RewardStart(std::vector<std::shared_ptr<PlayerObj>> rewards) = 0;
    // After the run's last boss: offers nothing and returns to walking at once.
    virtual void DefeatBoss() = 0;
};

}  // namespace qb
