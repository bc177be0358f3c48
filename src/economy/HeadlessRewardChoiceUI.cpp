/*
 * Keeps the reward list on show and passes a choice or a skip to the attached reward flow, which
 * decides what follows; neither press closes the window itself.
 */
#include "economy/HeadlessRewardChoiceUI.h"

#include "economy/HeadlessTouchScreenUI.h"
#include "economy/RewardManager.h"

namespace qb {

void HeadlessRewardChoiceUI::OnEnterReward(const std::vector<std::shared_ptr<PlayerObj>>& list) {
    // A list shown over another one first leaves the old one, yet both count in shownCount.
    if (isEntered) OnLeaveReward();
    buttons = list;
    isEntered = true;
    ++shownCount;
}

void HeadlessRewardChoiceUI::OnLeaveReward() {
    buttons.clear();
    isEntered = false;
}

// Without an attached flow each press is refused.
bool HeadlessRewardChoiceUI::CanPress() const { return rewards && isEntered && !overlay.IsActive(); }

bool HeadlessRewardChoiceUI::Choose(int32_t index) {
    if (!CanPress() || index < 0 || static_cast<size_t>(index) >= buttons.size()) return false;
    // The flow may show the next list at once, which replaces the buttons.
    const auto obj = buttons[static_cast<size_t>(index)];
    rewards->OnChoice(obj);
    return true;
}

bool HeadlessRewardChoiceUI::Skip() {
    if (!CanPress()) return false;
    rewards->OnCancel();
    return true;
}

}  // namespace qb
