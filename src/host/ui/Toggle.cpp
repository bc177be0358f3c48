/*
 * Flips its state from inside the button's own click, then tells listeners once the release has
 * been handled, so click handlers run before the changed signal. Drawing reads the state afresh
 * each time.
 */
#include "host/ui/Toggle.h"

#include <algorithm>

#include "host/ui/Shapes.h"

namespace qb::ui {

Toggle::Toggle(std::string toggleName, bool startOn) : Button(std::move(toggleName)), on(startOn) {
    size = {136.0f, look::TOUCH_TARGET};
    drawBackground = false;
    // A handler of its own, connected first: the screen's click handlers already see the new state.
    click.Connect([this] { on = !on; });
}

void Toggle::OnPointerUp(const PointerEvent& e, bool inside, const ErrorBoundary& boundary) {
    // Comparing before and after means a release without a click sends nothing, and neither does a
    // click whose handler sets the old state back.
    const bool before = on;
    Button::OnPointerUp(e, inside, boundary);
    if (on != before) changed.Emit(boundary, "change of \"" + name + "\"", on);
}

void Toggle::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    const float dim = enabled ? 1.0f : 0.45f;
    const Color tint = color.MultipliedAlpha(alpha * dim);
    const Vec2 own = Size();
    const Vec2 track{std::min(trackSize.x, own.x), std::min(trackSize.y, own.y)};
    const Rect r{(own.x - track.x) * 0.5f, (own.y - track.y) * 0.5f, track.x, track.y};
    const float radius = track.y * 0.5f;
    FillRoundedRect(canvas, world, r, radius, (on ? onColor : offColor).Modulated(tint), 8);
    // With a track 52 high the radius is 26 and the knob's is 21, or 23 while pressed, so it stays
    // inside the track.
    const float knobRadius = radius - 5.0f + (IsPressed() ? 2.0f : 0.0f);
    const Vec2 knob{on ? r.x + r.w - radius : r.x + radius, r.y + radius};
    FillDisc(canvas, world, knob, knobRadius, (enabled ? knobColor : look::DIM_TEXT).Modulated(tint), 28);
}

}  // namespace qb::ui
