/*
 * Turns button signals into flags that FixedUpdate reads, so both callbacks run from the fixed
 * step and not from the pointer's handler.
 */
#include "host/ui/LongPressDetector.h"

#include "host/ui/Button.h"

namespace qb::ui {

void LongPressDetector::Press() {
    held = true;
    released = false;
    steps = 0;
}

void LongPressDetector::Release() {
    if (held) released = true;
}

void LongPressDetector::Cancel() {
    held = false;
    released = false;
    steps = 0;
}

void LongPressDetector::FixedUpdate() {
    if (!held) return;
    if (released) {
        // Released before the long press came: a short press, even if no step was counted yet.
        held = false;
        // State is cleared before the callback, so a press begun inside it is kept.
        released = false;
        steps = 0;
        if (onShortPress) boundary.Run("short press of \"" + name + "\"", onShortPress);
        return;
    }
    ++steps;
    if (steps >= longSteps) {
        // With `held` off, the release that follows is ignored and gives no short press.
        held = false;
        steps = 0;
        if (onLongPress) boundary.Run("long press of \"" + name + "\"", onLongPress);
    }
}

void LongPressDetector::Attach(Button& button) {
    button.down.Connect([this] { Press(); });
    button.up.Connect([this] { Release(); });
    button.cancel.Connect([this] { Cancel(); });
}

}  // namespace qb::ui
