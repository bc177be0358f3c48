#pragma once

#include <cstdint>
#include <string>

#include "events/IEventWindow.h"

namespace qb {

// The event window without a screen, for tests and the command line: it keeps what it was told to
// show and lets the caller push a button by its index.
class HeadlessEventWindow final : public IEventWindow {
public:
    // The receiver of pushed buttons; until attached, pushes are refused.
    void Attach(IEventChoiceReceiver& receiver) { pushReceiver = &receiver; }

    void OnEnterEvent(const EventWindowContent& content) override;
    void OnLeaveEvent() override;

    // Pushes the button; false when it is refused (no window, no such button, not pushable).
    bool Push(int32_t buttonIndex);

    bool IsOpen() const { return isOpen; }
    const EventWindowContent& Content() const { return shown; }
    int32_t OpenCount() const { return openCount; }
    int32_t CloseCount() const { return closeCount; }
    // The window as plain lines: title, description, then each button with its number and a mark
    // for an unpushable one.
    std::string Describe() const;

private:
    IEventChoiceReceiver* pushReceiver = nullptr;
    EventWindowContent shown;
    bool isOpen = false;
    int32_t openCount = 0;
    int32_t closeCount = 0;
};

}  // namespace qb
