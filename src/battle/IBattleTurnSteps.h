#pragma once

#include <cstdint>

#include "battle/ShownAction.h"

namespace qb {

// The slip damage of one turn end, for each side.
struct SlipDamages {
    int32_t playerDamage = 0;
    int32_t enemyDamage = 0;
};

// The calls the battle step sequencer makes back into the battle controller as the steps of a turn
// are shown.
class IBattleTurnSteps {
public:
    virtual ~IBattleTurnSteps() = default;
    // The enemy acts at once; the answer is what is to be shown of its action.
    virtual ShownAction RunEnemyTurn() = 0;
    // Slip damage and the enemy's cool-downs.
    virtual SlipDamages RunTurnCleanUp() = 0;
    // The presentation of a turn, or of the enemy's death, has ended.
    virtual void RefleshTurn() = 0;
    // The presentation of an item has ended.
    virtual void RefleshData() = 0;
    virtual bool IsEnemyDead() const = 0;
    virtual bool IsPlayerDead() const = 0;
};

}  // namespace qb
