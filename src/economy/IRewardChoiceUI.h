#pragma once

#include <memory>
#include <vector>

namespace qb {

class PlayerObj;

// The reward window: the objects of one reward list side by side, in place of the dungeon screen.
class IRewardChoiceUI {
public:
    virtual ~IRewardChoiceUI() = default;
    // Shows this list; a list already shown is left first.
    virtual void OnEnterReward(const std::vector<std::shared_ptr<PlayerObj>>& list) = 0;
    // Closes the window and shows the dungeon screen again.
    virtual void OnLeaveReward() = 0;
};

}  // namespace qb
