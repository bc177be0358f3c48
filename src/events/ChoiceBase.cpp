/*
 * Moves a choice's prizes on to the game's reward state.
 */
#include "events/ChoiceBase.h"

#include <utility>

namespace qb {

void ChoiceBase::Reward(std::vector<std::shared_ptr<PlayerObj>> rewards) const {
    context.game.EnterRewardState(std::move(rewards));
}

}  // namespace qb
