#pragma once

#include "events/IEventHandOver.h"

namespace qb {

class GameManager;

// The events' hand-over calls, passed straight to the run's GameManager.
class GameManagerHandOver final : public IEventHandOver {
public:
    explicit GameManagerHandOver(GameManager& gameManager) : game(gameManager) {}

    void EnterMoveState() override;
    void EnterRewardState(std::vector<std::shared_ptr<PlayerObj>> rewards) override;
    void EnterBattleState(std::shared_ptr<Enemy> enemy) override;
    void EnterRandomEvent(std::shared_ptr<IEvent> ev) override;
    void ReserveEvent(std::shared_ptr<IEvent> ev) override;

private:
    GameManager& game;
};

}  // namespace qb
