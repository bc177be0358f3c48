#pragma once

#include <memory>

namespace qb {

class Enemy;

// The battle controller, as the game state machine hands it a fight.
class IBattleComponent {
public:
    virtual ~IBattleComponent() = default;
    // Shows the enemy and opens the battle screen.
    virtual void BattleStart(std::shared_ptr<Enemy> enemy) = 0;
};

}  // namespace qb
