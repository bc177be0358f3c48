#pragma once

#include "host/ui/Geometry.h"

namespace qb::ui {

// Every screen is laid out on a portrait canvas of this many layout units, scaled to the window with
// bars on the sides that do not fit.
inline constexpr Vec2 DESIGN_SIZE{720.0f, 1280.0f};

// Where the canvas sits in a window of the given pixel size: the scale (pixels per unit) and the
// offset of its top-left corner.
struct Letterbox {
    float scale = 1.0f;
    Vec2 offset;

    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - offset) * (1.0f / scale); }
    Vec2 ToPixels(Vec2 canvas) const { return canvas * scale + offset; }
};

Letterbox FitCanvas(Vec2 windowPixels);

}  // namespace qb::ui
