/*
 * Shows the rules' event window on screen and sends the player's choice back. On each update the
 * window compares the headless event window's open state and open count with what it last showed,
 * then fills, refills or closes itself. Filling hands one choice view to each button in use, which
 * sets its look and its action id from whether the choice can be pushed. A press goes out through
 * the hand context as "choice:" plus the button's index, so button order must match the order of
 * the rules' choices. Nothing here changes the event itself; the result comes back through a later
 * update.
 */
#include "presentation/hands/EventWindow.h"

#include <algorithm>

#include "events/HeadlessEventWindow.h"
#include "flow/HeadlessGame.h"
#include "presentation/Theme.h"
#include "presentation/hands/HandsLayout.h"

namespace qb::presentation {

namespace {
namespace L = hands_layout;
}

EventChoiceButton::EventChoiceButton(std::string nodeName, int32_t buttonIndex, const HandContext& handContext)
    : HandButton(std::move(nodeName), std::string()), context(handContext), index(buttonIndex) {
    radius = 16.0f;
    fill = {0x2f, 0x3a, 0x58, 255};
    pressSound = ISoundEffectComponent::SE::select;
    mark = &AddHandLabel(*this, "ChoiceMark", {12, 10, 40, 40}, theme::TEXT_BODY, theme::GOLD);
    mark->style.font = "main";
    choiceTitle = &AddHandLabel(*this, "ChoiceName", {52, 6, L::EVENT_CHOICE.x - 64, 46}, theme::TEXT_BODY + 2, theme::TEXT,
                                ui::HorizontalAlign::Left);
    choiceTitle->style.wrap = false;
    choiceDesc = &AddHandLabel(*this, "ChoiceDesc", {52, 52, L::EVENT_CHOICE.x - 64, L::EVENT_CHOICE.y - 58}, theme::TEXT_SMALL,
                               theme::TEXT_DIM, ui::HorizontalAlign::Left);
    choiceDesc->style.vertical = ui::VerticalAlign::Top;
    Focus(context);
    click.Connect([this] { OnPush(); });
}

// A choice that can't be pushed stays in its row, greyed and with a cross, but gets an empty
// action id. All the state that depends on `pushable` is set both ways, because the same button is
// filled again for later events.
void EventChoiceButton::SetData(const EventChoiceView& choice) {
    pushable = choice.pushable;
    usable = pushable;
    enabled = pushable;
    actionId = pushable ? "choice:" + std::to_string(index) : std::string();
    fill = pushable ? ui::Color{0x2f, 0x3a, 0x58, 255} : ui::Color{0x22, 0x24, 0x2c, 255};
    border = pushable ? ui::Color{0x56, 0x64, 0x8a, 255} : ui::Color{0x3a, 0x3c, 0x44, 255};
    mark->text = pushable ? "▶" : "×";
    mark->color = pushable ? theme::GOLD : theme::LIGHT_RED;
    choiceTitle->text = choice.choiceTitle;
    choiceTitle->color = pushable ? theme::TEXT : theme::DISABLE;
    // The reason has its own colour tag, so it stays red while the description after it takes the
    // label's disabled colour.
    const std::string why = pushable ? std::string() : "<color=#ff6666>" + context.Text(HandTexts::TextID::Unavailable) + "</color>  ";
    choiceDesc->text = why + choice.choiceDesc;
    choiceDesc->color = pushable ? theme::TEXT_DIM : theme::DISABLE;
}

void EventChoiceButton::OnPush() {
    if (pushable) context.press("choice:" + std::to_string(index));
}

EventWindowUI::EventWindowUI(ui::Node& parent, const HandContext& handContext)
    : context(handContext), window(parent, "EventWindowUI", L::EVENT_WINDOW) {
    window.Title().name = "EventTitle";
    Place(window.Title(), L::EVENT_TITLE);
    window.Body().visible = false;
    eventDesc = &AddHandLabel(window.Content(), "EventDesc", L::EVENT_DESC, theme::TEXT_BODY, theme::TEXT, ui::HorizontalAlign::Left);
    eventDesc->style.vertical = ui::VerticalAlign::Top;
    eventDesc->spriteSet = {"two-coins"};
    // The buttons are made once, hidden, and reused for each event. Slot, index and row agree:
    // button 2 sends "choice:2" and stands two steps (height plus gap) below button 0.
    for (int32_t i = 0; i < EventWindowContent::BUTTON_NUM; ++i) {
        auto& b = Place(window.Content().Create<EventChoiceButton>("EventChoiceButton" + std::to_string(i), i, context),
                               {24, L::EVENT_CHOICE_TOP + static_cast<float>(i) * (L::EVENT_CHOICE.y + L::EVENT_CHOICE_GAP),
                                L::EVENT_CHOICE.x, L::EVENT_CHOICE.y});
        b.visible = false;
        choiceButtons[static_cast<size_t>(i)] = &b;
    }
}

void EventWindowUI::OnEnterEvent(const EventWindowContent& content) {
    window.Title().text = content.eventTitle;
    window.Title().visible = true;
    eventDesc->text = content.eventDesc;
    // Choices beyond BUTTON_NUM are not shown; with fewer, the buttons left over are hidden and
    // lose their action ids.
    const auto count = static_cast<int32_t>(std::min<size_t>(content.choiceButtons.size(), EventWindowContent::BUTTON_NUM));
    for (int32_t i = 0; i < EventWindowContent::BUTTON_NUM; ++i) {
        EventChoiceButton& b = *choiceButtons[static_cast<size_t>(i)];
        b.visible = i < count;
        if (i < count) b.SetData(content.choiceButtons[static_cast<size_t>(i)]);
        else b.actionId.clear();
    }
    // The window fits its choices.
    window.Root().size.y = L::EVENT_CHOICE_TOP + static_cast<float>(count) * (L::EVENT_CHOICE.y + L::EVENT_CHOICE_GAP) + 12;
    // Needs the new height from the line above: half of it is added to the fixed top, so a window
    // 400 high is placed at the top plus 200.
    window.Root().position.y = L::EVENT_WINDOW.y + window.Root().size.y * 0.5f;
    window.Anime().Activate();
    isOpen = true;
}

// The action ids go at once, so a closed window offers no choice under its old id.
void EventWindowUI::OnLeaveEvent() {
    window.Anime().Deactivate();
    for (EventChoiceButton* b : choiceButtons) b->actionId.clear();
    isOpen = false;
}

void EventWindowUI::Update() {
    HeadlessGame::MainScene* main = context.screen.Main();
    if (!main) return;
    const HeadlessEventWindow& rules = main->screens.Event();
    // The open count catches an event that closed and another that opened between two updates:
    // `isOpen` is still true then, but the content is new.
    if (rules.IsOpen() && (!isOpen || rules.OpenCount() != shownOpenCount)) {
        shownOpenCount = rules.OpenCount();
        OnEnterEvent(rules.Content());
    } else if (!rules.IsOpen() && isOpen) {
        OnLeaveEvent();
    }
    // While the overlay is up (the rest's skill choice) the choices wait under it.
    const bool covered = main->screens.Touch().IsActive() || main->screens.SkillHeal().IsActive();
    // Worked out anew on each update, after any refill, so the ids vanish while an overlay is up
    // and return when it goes.
    if (isOpen && rules.Content().choiceButtons.size() > 0) {
        for (int32_t i = 0; i < EventWindowContent::BUTTON_NUM; ++i) {
            EventChoiceButton& b = *choiceButtons[static_cast<size_t>(i)];
            b.actionId = b.visible && b.IsPushable() && !covered ? "choice:" + std::to_string(i) : std::string();
        }
    }
    // Comes after the refill, so texts set in this update are covered too, in the language now
    // set.
    ApplyHandFonts(window.Root(), context.Language());
    window.Anime().Update();
}

}  // namespace qb::presentation
