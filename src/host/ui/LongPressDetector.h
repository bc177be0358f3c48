#pragma once

#include <cstdint>
#include <functional>

#include "host/ui/Behaviour.h"
#include "host/ui/ErrorBoundary.h"

namespace qb::ui {

class Button;

// Tells a short press from a long one by counting fixed-rate steps while the press is held: at
// `longSteps` steps the long press fires at once (still held) and the press is over; a release before
// that gives a short press on the next step; a cancel gives neither.
class LongPressDetector : public Behaviour {
public:
    static constexpr int32_t DEFAULT_LONG_STEPS = 20;

    LongPressDetector(const ErrorBoundary& errorBoundary, std::string detectorName = "LongPressDetector")
        : Behaviour(std::move(detectorName)), boundary(errorBoundary) {}

    int32_t longSteps = DEFAULT_LONG_STEPS;
    std::function<void()> onShortPress;
    std::function<void()> onLongPress;

    void Press();
    void Release();
    void Cancel();
    void FixedUpdate() override;

    bool IsHeld() const { return held; }
    int32_t Steps() const { return steps; }

    // Feeds this detector from a button's press, release and cancel.
    void Attach(Button& button);

private:
    const ErrorBoundary& boundary;
    bool held = false;
    bool released = false;
    int32_t steps = 0;
};

}  // namespace qb::ui
