#pragma once

#include "host/ui/Color.h"

namespace qb::ui {

// The game's palette as the host's widgets use it by default; every widget takes its colours as
// members, so a screen may change them.
namespace look {
inline constexpr Color BACKGROUND{0x0f, 0x12, 0x1a, 0xff};
inline constexpr Color PANEL{0x1c, 0x21, 0x30, 0xeb};  // 92 %
inline constexpr Color FRAME{0x3b, 0x45, 0x60, 0xff};
inline constexpr Color TEXT{0xf2, 0xef, 0xe6, 0xff};
inline constexpr Color DIM_TEXT{0xa7, 0xa9, 0xb4, 0xff};
inline constexpr Color GOLD{0xe8, 0xc1, 0x5a, 0xff};
// The smallest side of anything pressed, in layout units.
inline constexpr float TOUCH_TARGET = 88.0f;
}  // namespace look

}  // namespace qb::ui
