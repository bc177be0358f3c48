#pragma once

#include "host/ui/Node.h"
#include "host/ui/Signal.h"

namespace qb::ui {

// A pressable rectangle. Pointer events: `down` when pressed, `cancel` when the pointer leaves it (or it
// is disabled or hidden) while pressed, `up` when that pointer is released (always to the button that
// took the press, inside or not), and `click` when it is released inside without a cancel. A disabled
// button hears nothing but still keeps the press from what lies below it.
class Button : public Node {
public:
    using Node::Node;

    bool enabled = true;
    Color normalColor = Color::FromFloats(0.25f, 0.3f, 0.4f, 1.0f);
    Color pressedColor = Color::FromFloats(0.18f, 0.22f, 0.3f, 1.0f);
    Color disabledColor = Color::FromFloats(0.3f, 0.3f, 0.3f, 0.6f);
    bool drawBackground = true;

    Signal<> down;
    Signal<> up;
    Signal<> cancel;
    Signal<> click;

    bool IsPressed() const { return pressed; }

    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;
    bool TakesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e, const ErrorBoundary& boundary) override;
    void OnPointerUp(const PointerEvent& e, bool inside, const ErrorBoundary& boundary) override;
    void OnPointerCancel(const ErrorBoundary& boundary) override;

private:
    bool pressed = false;
    bool cancelled = false;
};

}  // namespace qb::ui
