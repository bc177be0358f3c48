#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb {

// One choice button as the window shows it. Whether it can be pushed was decided when the window
// opened and does not change while it stays open.
struct EventChoiceView {
    std::string choiceTitle;
    std::string choiceDesc;
    bool pushable = false;
};

// What the window shows of an event: its title, its description and at most three buttons, top to
// bottom; the buttons beyond the list are hidden.
struct EventWindowContent {
    static constexpr int32_t BUTTON_NUM = 3;
    std::string eventTitle;
    std::string eventDesc;
    std::vector<EventChoiceView> choiceButtons;
};

// Where the window reports a pushed button: its index, top to bottom. False when the push is refused.
class IEventChoiceReceiver {
public:
    virtual ~IEventChoiceReceiver() = default;
    virtual bool OnChoicePushed(int32_t buttonIndex) = 0;
};

// The event window (EventWindowUI). It only shows; a pushed button goes back to the
// IEventChoiceReceiver (the EventManager).
class IEventWindow {
public:
    virtual ~IEventWindow() = default;
    // Fills the window and opens it with its animation.
    virtual void OnEnterEvent(const EventWindowContent& content) = 0;
    // Closes it with its animation.
    virtual void OnLeaveEvent() = 0;
};

}  // namespace qb
