#pragma once

#include <functional>
#include <string>

#include "economy/ITouchScreenUI.h"

namespace qb {

// A touch overlay for code: it remembers its guide and action, and Touch stands for a tap on it.
class HeadlessTouchScreenUI final : public ITouchScreenUI {
public:
    void Activate(std::function<void()> onTouch, const std::string& guideText) override;
    void Deactivate() override;

    bool IsActive() const { return active; }
    const std::string& GetGuideText() const { return guide; }
    // A tap: runs the action once; false when the overlay is not up.
    bool Touch();

private:
    std::function<void()> action;
    std::string guide;
    bool active = false;
};

}  // namespace qb
