/*
 * Turns a horizontal press or drag into a whole number between two bounds and draws the track,
 * fill, marks and knob for it. KnobCentre maps a value to a place in the node and ValueAt maps a
 * canvas point back, both using the same inset so that knob and finger agree. Pointer input
 * changes the value through MoveTo, which emits `changed`; SetValue and SetRange change it without
 * a signal.
 */
#include "host/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "host/ui/ICanvas.h"
#include "host/ui/PointerEvent.h"
#include "host/ui/Shapes.h"

namespace qb::ui {

Slider::Slider(std::string sliderName, int32_t minimum, int32_t maximum)
    : Node(std::move(sliderName)), low(std::min(minimum, maximum)), high(std::max(minimum, maximum)), value(low) {
    size = {480.0f, look::TOUCH_TARGET};
    keepsPressOutside = true;
}

void Slider::SetRange(int32_t minimum, int32_t maximum) {
    low = std::min(minimum, maximum);
    high = std::max(minimum, maximum);
    value = std::clamp(value, low, high);
}

void Slider::SetValue(int32_t newValue) { value = std::clamp(newValue, low, high); }

float Slider::Inset() const {
    // The knob stays inside the node at both ends.
    return std::min(knobRadius * pressedKnobGrowth, Size().x * 0.5f);
}

Vec2 Slider::KnobCentre(int32_t forValue) const {
    const Vec2 own = Size();
    const float inset = Inset();
    const float span = std::max(0.0f, own.x - 2.0f * inset);
    // With equal bounds there is no range to divide by, so the knob rests at the left end.
    const float t = high > low ? static_cast<float>(std::clamp(forValue, low, high) - low) / static_cast<float>(high - low) : 0.0f;
    return {inset + span * t, own.y * 0.5f};
}

int32_t Slider::ValueAt(Vec2 canvasPoint) const {
    const auto inverse = WorldTransform().Inverse();
    if (!inverse || high == low) return low;
    const float x = inverse->Apply(canvasPoint).x;
    const float inset = Inset();
    const float span = Size().x - 2.0f * inset;
    if (span <= 0.0f) return low;
    const float t = std::clamp((x - inset) / span, 0.0f, 1.0f);
    // Rounds to the nearest step: on a range of 0 to 10, a point 0.26 along gives 2.6 and so 3.
    return low + static_cast<int32_t>(std::lround(t * static_cast<float>(high - low)));
}

void Slider::MoveTo(int32_t newValue, const ErrorBoundary& boundary) {
    newValue = std::clamp(newValue, low, high);
    // A drag that stays within one step emits nothing, so listeners hear only real changes.
    if (newValue == value) return;
    value = newValue;
    changed.Emit(boundary, "change of \"" + name + "\"", value);
}

void Slider::OnPointerDown(const PointerEvent& e, const ErrorBoundary& boundary) {
    if (!enabled) return;
    pressed = true;
    // Saved before the press moves the knob, so that a cancel can return to it.
    valueAtPress = value;
    MoveTo(ValueAt(e.position), boundary);
}

void Slider::OnPointerMove(const PointerEvent& e, bool, const ErrorBoundary& boundary) {
    if (!pressed || !enabled) return;
    MoveTo(ValueAt(e.position), boundary);
}

void Slider::OnPointerUp(const PointerEvent&, bool, const ErrorBoundary& boundary) {
    // Only `pressed` is tested, so a slider disabled during a press still ends it and emits
    // `released`.
    if (!pressed) return;
    pressed = false;
    released.Emit(boundary, "release of \"" + name + "\"", value);
}

void Slider::OnPointerCancel(const ErrorBoundary& boundary) {
    if (!pressed) return;
    pressed = false;
    // Going back through MoveTo tells listeners of the restored value, held within the current
    // range; `released` is not emitted.
    MoveTo(valueAtPress, boundary);
}

void Slider::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    const float dim = enabled ? 1.0f : 0.45f;
    const Color tint = color.MultipliedAlpha(alpha * dim);
    const Vec2 own = Size();
    const Vec2 start = KnobCentre(low);
    const Vec2 end = KnobCentre(high);
    const Vec2 knob = KnobCentre(value);
    const float half = trackThickness * 0.5f;
    // The track reaches half its thickness beyond both end centres, so its round caps are centred
    // on the knob's extreme positions.
    FillRoundedRect(canvas, world, {start.x - half, own.y * 0.5f - half, end.x - start.x + trackThickness, trackThickness},
                    half, trackColor.Modulated(tint), 4);
    if (value > low) {
        FillRoundedRect(canvas, world, {start.x - half, own.y * 0.5f - half, knob.x - start.x + trackThickness, trackThickness},
                        half, fillColor.Modulated(tint), 4);
    }
    // Ranges wider than 20 steps get no marks, which caps them at 21 discs.
    if (showTicks && high > low && high - low <= 20) {
        for (int32_t v = low; v <= high; ++v) {
            const Vec2 c = KnobCentre(v);
            const Color mark = (v <= value ? look::BACKGROUND : tickColor).Modulated(tint).MultipliedAlpha(0.8f);
            FillDisc(canvas, world, c, half * 0.45f, mark, 8);
        }
    }
    const float r = knobRadius * (pressed ? pressedKnobGrowth : 1.0f);
    // A soft dark ring keeps the knob apart from the track behind it.
    FillDisc(canvas, world, knob, r + 3.0f, look::BACKGROUND.Modulated(tint).MultipliedAlpha(0.6f), 28);
    FillDisc(canvas, world, knob, r, knobColor.Modulated(tint), 28);
    FillDisc(canvas, world, knob, r * 0.35f, fillColor.Modulated(tint), 16);
}

}  // namespace qb::ui
