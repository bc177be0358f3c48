#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "events/IEventWindow.h"
#include "presentation/hands/HandParts.h"

namespace qb::presentation {

// One choice of the event window: its label and its outcome. Whether it can be pushed is fixed when
// the window opens; one that cannot is flat and greyed with a cross and "Not available" beside the
// outcome text that says why.
class EventChoiceButton final : public HandButton {
public:
    EventChoiceButton(std::string nodeName, int32_t index, const HandContext& context);
    void SetData(const EventChoiceView& choice);
    void OnPush();
    bool IsPushable() const { return pushable; }
    ui::Label& ChoiceTitle() { return *choiceTitle; }
    ui::Label& ChoiceDesc() { return *choiceDesc; }

private:
    const HandContext& context;
    int32_t index;
    bool pushable = false;
    ui::Label* choiceTitle = nullptr;
    ui::Label* choiceDesc = nullptr;
    ui::Label* mark = nullptr;
};

// The event window: the title, the description (rich text) and up to three choices top to bottom;
// it follows the rules' event window, opening with each new event and closing when a choice ends it.
class EventWindowUI {
public:
    EventWindowUI(ui::Node& parent, const HandContext& context);
    void OnEnterEvent(const EventWindowContent& content);
    void OnLeaveEvent();
    void Update();

    bool IsOpen() const { return isOpen; }
    EventChoiceButton& Choice(int32_t i) { return *choiceButtons[static_cast<size_t>(i)]; }
    ui::Label& EventTitle() { return window.Title(); }
    ui::Label& EventDesc() { return *eventDesc; }
    ScreenWindow& Window() { return window; }

private:
    const HandContext& context;
    ScreenWindow window;
    ui::Label* eventDesc = nullptr;
    std::array<EventChoiceButton*, EventWindowContent::BUTTON_NUM> choiceButtons{};
    int32_t shownOpenCount = -1;
    bool isOpen = false;
};

}  // namespace qb::presentation
