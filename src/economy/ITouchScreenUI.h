#pragma once

#include <functional>
#include <string>

namespace qb {

// The full-screen touch overlay: while it is up it covers every button and shows a guide text, and a
// touch on it runs the action it was given.
class ITouchScreenUI {
public:
    virtual ~ITouchScreenUI() = default;
    virtual void Activate(std::function<void()> onTouch, const std::string& guideText) = 0;
    // Drops the action and hides the overlay; nothing happens when it is not up.
    virtual void Deactivate() = 0;
};

}  // namespace qb
