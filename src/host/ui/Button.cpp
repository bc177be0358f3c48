/*
 * Keeps a button's press state and turns it into signals and a background colour. The flags change
 * before a signal goes out, so a handler that asks IsPressed sees the new state.
 */
#include "host/ui/Button.h"

#include "host/ui/ICanvas.h"

namespace qb::ui {

void Button::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    if (!drawBackground) return;
    const Color base = !enabled ? disabledColor : (pressed && !cancelled ? pressedColor : normalColor);
    canvas.FillQuad(world.MapRect(LocalRect()), base.Modulated(color).MultipliedAlpha(alpha));
}

void Button::OnPointerDown(const PointerEvent&, const ErrorBoundary& boundary) {
    if (!enabled) return;
    pressed = true;
    cancelled = false;
    down.Emit(boundary, "press of \"" + name + "\"");
}

void Button::OnPointerUp(const PointerEvent&, bool inside, const ErrorBoundary& boundary) {
    if (!pressed) return;
    pressed = false;
    // Settled before `up` is emitted, so an `up` handler that disables the button does not take
    // the click away.
    const bool clicked = inside && !cancelled && enabled;
    cancelled = false;
    up.Emit(boundary, "release of \"" + name + "\"");
    if (clicked) click.Emit(boundary, "click on \"" + name + "\"");
}

void Button::OnPointerCancel(const ErrorBoundary& boundary) {
    if (!pressed || cancelled) return;
    cancelled = true;
    cancel.Emit(boundary, "cancel of \"" + name + "\"");
}

}  // namespace qb::ui
