#pragma once

#include <string>

#include "host/ui/Button.h"
#include "host/ui/Signal.h"
#include "host/ui/WidgetLook.h"

namespace qb::ui {

// An on/off switch for touch and mouse: a tap (a click, as a Button has it: released inside without a
// cancel) turns it over. The knob sits right when on, left when off, so the state does not rest on
// colour alone. The whole node is the touch target (look::TOUCH_TARGET high by default).
class Toggle : public Button {
public:
    explicit Toggle(std::string name = {}, bool startOn = false);

    bool IsOn() const { return on; }
    // No signal (the screen sets what it shows).
    void SetOn(bool value) { on = value; }

    // A tap turned it over, with the new state.
    Signal<bool> changed;

    // --- look ---
    Color onColor = look::GOLD;
    Color offColor = look::FRAME;
    Color knobColor = look::TEXT;
    Vec2 trackSize{104.0f, 52.0f};  // centred in the node

    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;
    void OnPointerUp(const PointerEvent& e, bool inside, const ErrorBoundary& boundary) override;

private:
    bool on;
};

}  // namespace qb::ui
