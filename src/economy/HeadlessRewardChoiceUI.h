#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/IRewardChoiceUI.h"

namespace qb {

class HeadlessTouchScreenUI;
class RewardManager;

// A reward window for code: it holds the buttons of the list shown, and Choose and Skip stand for a
// press on a button and a confirmed skip. While the touch overlay is up nothing can be pressed.
class HeadlessRewardChoiceUI final : public IRewardChoiceUI {
public:
    explicit HeadlessRewardChoiceUI(const HeadlessTouchScreenUI& touchScreen) : overlay(touchScreen) {}

    // The flow the buttons report to; must be given before the first list is shown.
    void Attach(RewardManager& manager) { rewards = &manager; }

    void OnEnterReward(const std::vector<std::shared_ptr<PlayerObj>>& list) override;
    void OnLeaveReward() override;

    bool IsEntered() const { return isEntered; }
    const std::vector<std::shared_ptr<PlayerObj>>& GetButtons() const { return buttons; }
    // How many lists have been shown since the start.
    int32_t GetShownCount() const { return shownCount; }

    // Takes the object of button `index`; false when nothing is shown, the index is outside the
    // buttons or the overlay covers the window.
    bool Choose(int32_t index);
    // Skips the list shown; false when nothing is shown or the overlay covers the window.
    bool Skip();

private:
    bool CanPress() const;

    const HeadlessTouchScreenUI& overlay;
    RewardManager* rewards = nullptr;
    std::vector<std::shared_ptr<PlayerObj>> buttons;
    bool isEntered = false;
    int32_t shownCount = 0;
};

}  // namespace qb
