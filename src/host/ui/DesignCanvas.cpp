#include "host/ui/DesignCanvas.h"

#include <algorithm>
#include <cmath>

namespace qb::ui {

Letterbox FitCanvas(Vec2 windowPixels) {
    Letterbox box;
    box.scale = std::max(1e-3f, std::min(windowPixels.x / DESIGN_SIZE.x, windowPixels.y / DESIGN_SIZE.y));
    // Whole pixels, so the canvas edges and unrotated text land on the pixel grid.
    box.offset = {std::floor((windowPixels.x - DESIGN_SIZE.x * box.scale) * 0.5f),
                  std::floor((windowPixels.y - DESIGN_SIZE.y * box.scale) * 0.5f)};
    return box;
}

}  // namespace qb::ui
