#pragma once

#include <cstdint>

#include "host/ui/Color.h"
#include "host/ui/Geometry.h"

namespace qb::ui {

class ICanvas;

// Filled round shapes made of triangles, in a node's own units mapped through `world`: for widgets
// that must not wait for a picture file.
void FillDisc(ICanvas& canvas, const Affine& world, Vec2 centre, float radius, Color color, int32_t segments = 24);
// A rectangle with corners rounded by `radius` (at most half its shorter side).
void FillRoundedRect(ICanvas& canvas, const Affine& world, const Rect& rect, float radius, Color color,
                     int32_t segmentsPerCorner = 6);

}  // namespace qb::ui
