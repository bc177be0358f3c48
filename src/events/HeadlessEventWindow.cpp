/*
 * Stands in for a drawn window: it keeps the last content, passes pushes to a receiver and prints
 * itself as text.
 */
#include "events/HeadlessEventWindow.h"

namespace qb {

void HeadlessEventWindow::OnEnterEvent(const EventWindowContent& content) {
    shown = content;
    isOpen = true;
    // Opening over an event already shown adds here without a matching close, so the two counts
    // may differ.
    ++openCount;
}

void HeadlessEventWindow::OnLeaveEvent() {
    isOpen = false;
    ++closeCount;
}

bool HeadlessEventWindow::Push(int32_t buttonIndex) {
    if (!isOpen || pushReceiver == nullptr) return false;
    // The pushable mark is not looked at here; the receiver decides whether to refuse.
    return pushReceiver->OnChoicePushed(buttonIndex);
}

std::string HeadlessEventWindow::Describe() const {
    if (!isOpen) return "(no event)\n";
    std::string out = "== " + shown.eventTitle + " ==\n" + shown.eventDesc + "\n";
    for (size_t i = 0; i < shown.choiceButtons.size(); ++i) {
        const EventChoiceView& button = shown.choiceButtons[i];
        // An unpushable button 1 titled Drink reads "[1] (unavailable) Drink".
        out += "[" + std::to_string(i) + "]" + (button.pushable ? " " : " (unavailable) ") + button.choiceTitle;
        if (!button.choiceDesc.empty()) out += " - " + button.choiceDesc;
        out += "\n";
    }
    return out;
}

}  // namespace qb
