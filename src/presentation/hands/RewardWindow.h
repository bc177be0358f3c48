#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/hands/ObjectButton.h"

namespace qb::presentation {

// One offered object of the reward window; a stat change also shows its panel of HP, ATK and DEF
// ("+3", "0", "-1"). A stat change is taken at once however long it is held; another object is taken
// by a short press and explained by a long one, whose balloon offers Get.
class RewardButton final : public ObjectButton {
public:
    RewardButton(std::string nodeName, int32_t index, const HandContext& context);
    void SetData(std::shared_ptr<PlayerObj> obj, Defs::LANGUAGE language);
    void OnShortPush();
    void OnLongPush();
    bool IsStatusChange() const { return statPanel->visible; }
    int32_t Index() const { return index; }
    ui::Label& StatValue(int32_t row) { return *statValues[static_cast<size_t>(row)]; }

private:
    void OnRelease(int32_t steps);
    const HandContext& context;
    int32_t index;
    ui::Node* statPanel = nullptr;
    std::vector<ui::Label*> statValues;
};

// The reward window ("RewardUI"): the buttons of the list shown side by side, the skip button with its
// question when the option enableAlertOnSkip is on ("Rethink" keeps the list). It follows the rules'
// reward window every frame: a new list replaces the buttons, the end of the flow closes it.
class RewardChoiceUI {
public:
    RewardChoiceUI(ui::Node& parent, const HandContext& context);

    void OnEnterReward(const std::vector<std::shared_ptr<PlayerObj>>& list);
    void OnLeaveReward();
    // The skip button.
    void OnCancel();
    // The confirm of the skip question.
    void CallCancel();
    void Update();
    void FixedUpdate();

    bool IsEntered() const { return isEntered; }
    const std::vector<RewardButton*>& Buttons() const { return buttons; }
    ScreenWindow& Window() { return window; }
    HandButton& SkipButton() { return *skip; }

private:
    const HandContext& context;
    ScreenWindow window;
    ui::Node* origin = nullptr;
    HandButton* skip = nullptr;
    std::vector<RewardButton*> buttons;
    std::vector<std::shared_ptr<PlayerObj>> shownList;
    bool isEntered = false;
    bool asking = false;
};

}  // namespace qb::presentation
