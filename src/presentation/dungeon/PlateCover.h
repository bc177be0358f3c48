#pragma once

#include <vector>

#include "host/ui/Geometry.h"

namespace qb::presentation {

// What is left of `area` once the cards in front (`covers`) are taken away, as rectangles on the
// canvas that share no pixel: `pixelsPerUnit` is the canvas's, whose origin lies on a whole pixel, and
// every edge inside the area is put on the pixel grid, each pixel going to exactly one rectangle.
// The rectangles come row by row from the top, neighbours of the same width merged.
std::vector<ui::Rect> UncoveredRegions(const ui::Rect& area, const std::vector<ui::Rect>& covers, float pixelsPerUnit);

}  // namespace qb::presentation
