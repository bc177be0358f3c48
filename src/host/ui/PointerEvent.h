#pragma once

#include <cstdint>

#include "host/ui/Geometry.h"

namespace qb::ui {

enum class PointerPhase : int32_t { Down = 0, Move = 1, Up = 2 };

// One event of the single pointer stream that mouse and touch are merged into; the position is in
// layout units of the design canvas.
struct PointerEvent {
    int64_t pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

}  // namespace qb::ui
