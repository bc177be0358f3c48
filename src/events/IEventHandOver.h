#pragma once

#include <memory>
#include <vector>

namespace qb {

class Enemy;
class IEvent;
class PlayerObj;

// The calls by which an event hands the game over to its next phase: GameManager's, and nothing else.
class IEventHandOver {
public:
    virtual ~IEventHandOver() = default;
    // The room is over: walking again (or a reserved event, or the level-clear sequence).
    virtual void EnterMoveState() = 0;
    // The list is offered as one reward screen; walking follows.
    virtual void EnterRewardState(std::vector<std::shared_ptr<PlayerObj>> rewards) = 0;
    virtual void EnterBattleState(std::shared_ptr<Enemy> enemy) = 0;
    // Shows the event to the player.
    virtual void EnterRandomEvent(std::shared_ptr<IEvent> ev) = 0;
    // The event waits for the next return to walking.
    virtual void ReserveEvent(std::shared_ptr<IEvent> ev) = 0;
};

}  // namespace qb
