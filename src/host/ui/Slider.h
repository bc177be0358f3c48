#pragma once

#include <cstdint>
#include <string>

#include "host/ui/Node.h"
#include "host/ui/Signal.h"
#include "host/ui/WidgetLook.h"

namespace qb::ui {

// A horizontal slider over whole numbers (0 to 10 unless told otherwise), for touch and mouse: a tap
// puts the knob at the nearest number, a drag moves it step by step, and the press holds on when the
// pointer slides off (past an end the knob stays at that end). A press that is cancelled (a drag of the
// list it sits in, a scene change) puts back the value it started from. The whole node is the touch
// target, so keep it at least look::TOUCH_TARGET high.
class Slider : public Node {
public:
    explicit Slider(std::string name = {}, int32_t minimum = 0, int32_t maximum = 10);

    // A range whose ends are the wrong way round is turned round; the value is held within it.
    void SetRange(int32_t minimum, int32_t maximum);
    int32_t Minimum() const { return low; }
    int32_t Maximum() const { return high; }
    int32_t Value() const { return value; }
    // Held within the range; no signal (the screen sets what it shows).
    void SetValue(int32_t newValue);

    bool enabled = true;  // a disabled slider is dimmed, hears nothing and still keeps presses from below

    // Each time a press moves the value (a tap, every step of a drag), with the new value.
    Signal<int32_t> changed;
    // A press ended by a release, with the value it left.
    Signal<int32_t> released;

    // --- look ---
    Color trackColor = look::FRAME;
    Color fillColor = look::GOLD;
    Color knobColor = look::TEXT;
    Color tickColor = look::DIM_TEXT;
    float trackThickness = 10.0f;
    float knobRadius = 22.0f;
    float pressedKnobGrowth = 1.2f;
    bool showTicks = true;  // a mark per whole number, when there are at most 20

    // The number under a point of the canvas (the nearest one, held within the range).
    int32_t ValueAt(Vec2 canvasPoint) const;
    // Where the knob's centre sits for a value, in the node's own units.
    Vec2 KnobCentre(int32_t forValue) const;
    bool IsPressed() const { return pressed; }

    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;
    bool TakesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e, const ErrorBoundary& boundary) override;
    void OnPointerMove(const PointerEvent& e, bool inside, const ErrorBoundary& boundary) override;
    void OnPointerUp(const PointerEvent& e, bool inside, const ErrorBoundary& boundary) override;
    void OnPointerCancel(const ErrorBoundary& boundary) override;

private:
    void MoveTo(int32_t newValue, const ErrorBoundary& boundary);
    float Inset() const;

    int32_t low;
    int32_t high;
    int32_t value;
    int32_t valueAtPress = 0;
    bool pressed = false;
};

}  // namespace qb::ui
