/*
 * Forwards each hand-over call to one GameManager and keeps no state besides the reference to it,
 * so that GameManager must outlive this object.
 */
#include "events/GameManagerHandOver.h"

#include <utility>

#include "flow/GameManager.h"

namespace qb {

void GameManagerHandOver::EnterMoveState() { game.EnterMoveState(); }

// The list arrives by value and is moved on, which avoids copying its shared pointers again.
void GameManagerHandOver::EnterRewardState(std::vector<std::shared_ptr<PlayerObj>> rewards) {
    game.EnterRewardState(std::move(rewards));
}

void GameManagerHandOver::EnterBattleState(std::shared_ptr<Enemy> enemy) { game.EnterBattleState(std::move(enemy)); }

void GameManagerHandOver::EnterRandomEvent(std::shared_ptr<IEvent> ev) { game.EnterRandomEvent(std::move(ev)); }

void GameManagerHandOver::ReserveEvent(std::shared_ptr<IEvent> ev) { game.ReserveEvent(std::move(ev)); }

}  // namespace qb
