#include "economy/HeadlessTouchScreenUI.h"

namespace qb {

void HeadlessTouchScreenUI::Activate(std::function<void()> onTouch, const std::string& guideText) {
    action = std::move(onTouch);
    guide = guideText;
    active = true;
}

void HeadlessTouchScreenUI::Deactivate() {
    action = nullptr;
    guide.clear();
    active = false;
}

bool HeadlessTouchScreenUI::Touch() {
    if (!active || !action) return false;
    // The action usually takes the overlay down, and the handler with it.
    const auto run = action;
    run();
    return true;
}

}  // namespace qb
