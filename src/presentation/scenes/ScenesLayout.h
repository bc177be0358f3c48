#pragma once

#include "host/ui/Geometry.h"

// Where things stand on the screens around the run, on the 720 × 1280 canvas. One namespace per screen.
namespace qb::presentation::scenes_layout {

using ui::Rect;

inline constexpr float MARGIN = 40.0f;
inline constexpr float WIDE_W = 720.0f - 2 * MARGIN;
inline constexpr float BUTTON_H = 96.0f;
inline constexpr float BUTTON_STEP = 112.0f;  // a button and the gap to the next
inline constexpr Rect HEADER{MARGIN, 56, WIDE_W, 80};
inline constexpr Rect BACK_BUTTON{MARGIN, 1150, WIDE_W, BUTTON_H};
// The panel of a window over a screen stands this far inside the canvas's edges.
inline constexpr float WINDOW_INSET = 16.0f;

namespace privacy {
inline constexpr Rect PANEL{MARGIN, 240, WIDE_W, 500};
inline constexpr Rect TITLE{30, 30, WIDE_W - 60, 70};
inline constexpr Rect BODY{36, 120, WIDE_W - 72, 360};
inline constexpr Rect ACCEPT{MARGIN, 800, WIDE_W, BUTTON_H};
inline constexpr Rect READ{MARGIN, 800 + BUTTON_STEP, WIDE_W, BUTTON_H};
inline constexpr Rect DECLINE{MARGIN, 800 + 2 * BUTTON_STEP, WIDE_W, BUTTON_H};
}  // namespace privacy

namespace title {
inline constexpr Rect NAME{MARGIN, 170, WIDE_W, 130};
inline constexpr Rect TAGLINE{MARGIN, 300, WIDE_W, 50};
inline constexpr float LANTERN_Y = 470.0f;
inline constexpr float FIRST_BUTTON_Y = 640.0f;
inline constexpr Rect SMALL_LEFT{MARGIN, 0, (WIDE_W - 12) / 2, BUTTON_H};
inline constexpr Rect SMALL_RIGHT{MARGIN + (WIDE_W + 12) / 2, 0, (WIDE_W - 12) / 2, BUTTON_H};
}  // namespace title

namespace setting {
inline constexpr Rect JOB_CAPTION{MARGIN, 150, WIDE_W, 44};
inline constexpr float JOB_Y = 200.0f;
inline constexpr float CHOICE_H = 92.0f;
inline constexpr Rect JOB_TEXT{MARGIN, 404, WIDE_W, 180};
inline constexpr Rect DIFFICULTY_CAPTION{MARGIN, 590, WIDE_W, 44};
inline constexpr float DIFFICULTY_Y = 640.0f;
inline constexpr Rect MANIAC_PANEL{MARGIN, 770, WIDE_W, 360};
inline constexpr Rect DECIDE{MARGIN + (WIDE_W + 12) / 2, 1150, (WIDE_W - 12) / 2, BUTTON_H};
inline constexpr Rect CANCEL{MARGIN, 1150, (WIDE_W - 12) / 2, BUTTON_H};
}  // namespace setting

namespace stats {
inline constexpr float FIRST_ROW_Y = 160.0f;
inline constexpr float ROW_H = 58.0f;
inline constexpr Rect STATUS{MARGIN, 800, WIDE_W, 300};
inline constexpr Rect SHARE{MARGIN + (WIDE_W + 12) / 2, 1150, (WIDE_W - 12) / 2, BUTTON_H};
inline constexpr Rect RETURN{MARGIN, 1150, (WIDE_W - 12) / 2, BUTTON_H};
}  // namespace stats

namespace history {
inline constexpr Rect TOTALS{MARGIN, 140, WIDE_W, 330};
inline constexpr Rect LIST{MARGIN, 490, WIDE_W, 640};
inline constexpr float ENTRY_H = 320.0f;
}  // namespace history

namespace options {
inline constexpr float FIRST_ROW_Y = 150.0f;
inline constexpr float ROW_H = 100.0f;
inline constexpr float CONTROL_W = 200.0f;
}  // namespace options

}  // namespace qb::presentation::scenes_layout
