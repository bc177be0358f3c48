/*
 * Shows the offered rewards as a row of buttons and keeps that row in step with the rules' reward
 * screen, which it polls instead of waiting to be told. Update compares the rules' list with the
 * one last shown, enters or leaves accordingly, and then rewrites the usability and action ids of
 * the buttons. FixedUpdate steps the press receivers, which lead to a short or a long push. A
 * short push sends an action id through context.press, while a long one opens the shared balloon,
 * whose confirm ends in the same short push.
 */
#include "presentation/hands/RewardWindow.h"

#include "economy/HeadlessRewardChoiceUI.h"
#include "flow/HeadlessGame.h"
#include "host/ui/Image.h"
#include "player/StatusChange.h"
#include "presentation/Theme.h"
#include "presentation/hands/HandsLayout.h"

namespace qb::presentation {

namespace {

namespace L = hands_layout;
using SE = ISoundEffectComponent::SE;

const ObjectButton::Look REWARD_LOOK{{12, 12, 40, 40}, {38, 56, 100, 100}, {8, 196, 160, 96}, theme::TEXT_BODY};

// Only a positive value needs a sign added: 3 gives "+3", while 0 stays "0" and -2 already brings
// its minus from to_string.
std::string Signed(int32_t value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

}  // namespace

// ---------------------------------------------------------------- RewardButton

RewardButton::RewardButton(std::string nodeName, int32_t buttonIndex, const HandContext& handContext)
    : ObjectButton(std::move(nodeName), "take:" + std::to_string(buttonIndex), REWARD_LOOK),
      context(handContext),
      index(buttonIndex) {
    statPanel = &Place(Create<ui::Node>("StatPanel"), {14, 58, 148, 132});
    const char* names[3] = {"HP", "ATK", "DEF"};
    for (int32_t row = 0; row < 3; ++row) {
        const float y = static_cast<float>(row) * 44.0f;
        AddHandLabel(*statPanel, std::string("StatName") + names[row], {0, y, 70, 42}, theme::TEXT_BODY, theme::TEXT_DIM,
                     ui::HorizontalAlign::Left)
            .text = names[row];
        statValues.push_back(&AddHandLabel(*statPanel, std::string("StatValue") + names[row], {70, y, 78, 42}, theme::TEXT_NUMBER,
                                           theme::TEXT, ui::HorizontalAlign::Right));
    }
    // The panel's visibility doubles as the flag that IsStatusChange reads, so hiding it for
    // another reason would change how a press is handled.
    statPanel->visible = false;
    pressSound = SE::none;  // taking it plays the rules' sounds
    receiver.Attach(*this);
    receiver.onRelease = [this](int32_t steps) { OnRelease(steps); };
    receiver.onLong = [this] { OnLongPush(); };
}

void RewardButton::SetData(std::shared_ptr<PlayerObj> obj, Defs::LANGUAGE language) {
    ObjectButton::SetData(std::move(obj), language);
    // The type is tested on playerObj because obj has been moved from by the base call above.
    const auto* change = dynamic_cast<const StatusChange*>(playerObj.get());
    statPanel->visible = change != nullptr;
    // With longWhileHeld off, a held stat change is left to OnRelease, which takes it at any
    // number of steps.
    receiver.longWhileHeld = change == nullptr;
    if (!change) return;
    const int32_t values[3] = {change->statusData.HPMax, change->statusData.ATK, change->statusData.DEF};
    for (size_t row = 0; row < 3; ++row) {
        statValues[row]->text = Signed(values[row]);
        statValues[row]->color = values[row] > 0 ? theme::HEAL : values[row] < 0 ? theme::LIGHT_RED : theme::TEXT;
    }
    kindIcon->size = {40, 40};
}

// A short press takes the object only if the option is on and the button is usable. With the
// option off even a quick tap explains, and the object is then taken through the balloon's
// confirm.
void RewardButton::OnRelease(int32_t steps) {
    if (IsStatusChange()) {
        OnShortPush();
        return;
    }
    if (steps < LongPushReceiver::TIME_SHORT_PUSH && context.screen.Option(GameEnvironment::EnvID::enableShortPush) && usable)
        OnShortPush();
    else
        OnLongPush();
}

void RewardButton::OnShortPush() {
    // Checked again here because the balloon's confirm also arrives at this point, and Update may
    // have withdrawn usability while the balloon was open.
    if (!usable) return;
    context.balloon.SetShow(false);
    context.press(actionId);
}

void RewardButton::OnLongPush() {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    context.Play(SE::long_push);
    const Defs::LANGUAGE language = context.Language();
    context.balloon.SetParams(context.Instruction(*playerObj), main->managers.GetGameString().GET_BUTTON(), usable, [this] {
        context.Play(SE::select);
        OnShortPush();
    }, language);
    // The balloon is shared, and the skip question puts "skip" on its confirm. Clearing the id
    // keeps that action from clinging to this confirm, which works through its callback.
    context.balloon.Yes().actionId.clear();
    context.balloon.SetShow(true);
}

// ---------------------------------------------------------------- RewardChoiceUI

RewardChoiceUI::RewardChoiceUI(ui::Node& parent, const HandContext& handContext)
    : context(handContext), window(parent, "RewardUI", L::REWARD_WINDOW) {
    window.Title().name = "RewardTitle";
    origin = &window.Content().Create<ui::Node>("RewardButtons");
    origin->anchor = {0, 0};
    origin->pivot = {0, 0};
    origin->position = L::REWARD_ORIGIN;
    origin->size = {0, 0};
    skip = &Place(window.Content().Create<HandButton>("SkipButton", "skip"), L::REWARD_SKIP);
    skip->fill = {0x3a, 0x2e, 0x2e, 255};
    skip->border = {0x7a, 0x5a, 0x5a, 255};
    skip->Text().style.size = theme::TEXT_BODY;
    skip->Focus(context);
    skip->click.Connect([this] { OnCancel(); });
}

void RewardChoiceUI::OnEnterReward(const std::vector<std::shared_ptr<PlayerObj>>& list) {
    // A changed list while the window is open passes through a full leave first, so old and new
    // buttons do not mix in the vector.
    if (isEntered) OnLeaveReward();
    const Defs::LANGUAGE language = context.Language();
    window.SetText(context.Text(HandTexts::TextID::RewardTitle), std::string());
    skip->Text().text = context.Text(HandTexts::TextID::SkipButton);
    const float n = static_cast<float>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        auto& b = origin->Create<RewardButton>("RewardButton" + std::to_string(i), static_cast<int32_t>(i), context);
        b.anchor = {0, 0};
        b.pivot = {0.5f, 0.5f};
        // For three objects the factors are -1.5, -0.5 and 0.5, so the centres lie half a step
        // left of an even spread until REWARD_OFFSET_X is added.
        b.position = {(static_cast<float>(i) - n / 2.0f) * L::REWARD_STEP + L::REWARD_OFFSET_X, L::REWARD_Y};
        b.size = L::REWARD_BUTTON;
        b.SetData(list[i], language);
        b.Focus(context);
        buttons.push_back(&b);
    }
    // Update compares this copy with the rules' list by pointer, so the same objects in another
    // order also rebuild the row.
    shownList = list;
    window.Anime().Activate();
    isEntered = true;
}

void RewardChoiceUI::OnLeaveReward() {
    // The nodes are copied out for the closing animation before the vector is cleared, and their
    // ids are blanked so that a button on its way out offers no action.
    std::vector<ui::Node*> kill(buttons.begin(), buttons.end());
    window.Anime().Deactivate(kill);
    for (RewardButton* b : buttons) b->actionId.clear();
    buttons.clear();
    shownList.clear();
    isEntered = false;
}

void RewardChoiceUI::OnCancel() {
    if (!context.screen.Option(GameEnvironment::EnvID::enableAlertOnSkip)) {
        context.press("skip");
        return;
    }
    const Defs::LANGUAGE language = context.Language();
    context.balloon.SetParams(context.Text(HandTexts::TextID::SkipAlert), context.Text(HandTexts::TextID::SkipConfirm), true, [this] {
        context.Play(SE::select);
        CallCancel();
    }, language);
    context.balloon.SetCancelText(context.Text(HandTexts::TextID::Rethink));
    // While the question is open the confirm carries the "skip" id, and Update takes it off the
    // skip button because asking is set.
    context.balloon.Yes().actionId = "skip";
    context.balloon.SetShow(true);
    asking = true;
}

// The question is fully closed, with its id and flag reset, before the action is sent, so whatever
// the press sets off finds no open question.
void RewardChoiceUI::CallCancel() {
    context.balloon.SetShow(false);
    context.balloon.Yes().actionId.clear();
    asking = false;
    context.press("skip");
}

void RewardChoiceUI::Update() {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    const HeadlessRewardChoiceUI& rules = main->screens.Reward();
    // Lists are compared only when both sides are open; the first frame of a reward enters because
    // isEntered is still false.
    if (rules.IsEntered() && (!isEntered || rules.GetButtons() != shownList)) OnEnterReward(rules.GetButtons());
    else if (!rules.IsEntered() && isEntered) OnLeaveReward();
    // This catches a balloon closed by a way other than CallCancel, such as "Rethink". The id is
    // removed only if it is still "skip", so an id set by another user of the balloon survives.
    if (asking && !context.balloon.IsShown()) {
        asking = false;
        if (context.balloon.Yes().actionId == "skip") context.balloon.Yes().actionId.clear();
    }
    // While the overlay covers the window (a slot is being given up) nothing here can be pressed.
    const bool open = isEntered && !main->screens.Touch().IsActive();
    // Ids are rewritten on each pass, so they return by themselves when the overlay goes away.
    for (RewardButton* b : buttons) {
        b->usable = open;
        b->actionId = open ? "take:" + std::to_string(b->Index()) : std::string();
    }
    skip->usable = open;
    skip->actionId = open && !asking ? "skip" : std::string();
    ApplyHandFonts(window.Root(), context.Language());
    window.Anime().Update();
}

void RewardChoiceUI::FixedUpdate() {
    for (RewardButton* b : buttons) b->Receiver().FixedStep();
}

}  // namespace qb::presentation
