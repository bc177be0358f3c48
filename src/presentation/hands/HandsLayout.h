#pragma once

#include "host/ui/Geometry.h"

// Where the hands stand on the 720 × 1280 canvas (top-left corners, layout units unless said): the
// eight slots and the relic bar, the reward, shop and event windows, and the touch overlay's guide.
namespace qb::presentation::hands_layout {

using ui::Rect;
using ui::Vec2;

// The slots: four skills above, two items and two equipment below, each 160 × 160.
inline constexpr float SLOT_SIZE = 160.0f;
inline constexpr float SLOT_GAP = 12.0f;
inline constexpr float SLOT_X0 = 20.0f;
inline constexpr float SLOT_ROW1_Y = 928.0f;
inline constexpr float SLOT_ROW2_Y = 1100.0f;
// Inside a slot.
inline constexpr Rect SLOT_ICON{46, 42, 68, 68};
inline constexpr Rect SLOT_NAME{6, 104, 148, 54};  // room for a name in two lines at the smallest type
inline constexpr Rect SLOT_USES{90, 6, 64, 38};      // uses left, top right
inline constexpr Rect SLOT_FORESEE{6, 6, 82, 38};    // predicted damage, top left
inline constexpr Rect SLOT_SELL{14, 52, 132, 48};    // selling value, over the icon
inline constexpr float SLOT_GROWTH = 1.06f;          // a pressed slot grows

// The relic bar, under the top bar on the left.
inline constexpr Vec2 RELIC_BAR{12, 94};
inline constexpr float RELIC_SIZE = 88.0f;  // the smallest touch target
inline constexpr float RELIC_GAP = 12.0f;
inline constexpr int32_t RELICS_PER_ROW = 7;

// The reward window; its buttons are placed from the origin by (i − n / 2) × 190 + 95, −105.
inline constexpr Rect REWARD_WINDOW{40, 120, 640, 560};
inline constexpr Vec2 REWARD_ORIGIN{320, 335};  // inside the window
inline constexpr float REWARD_STEP = 190.0f;
inline constexpr float REWARD_OFFSET_X = 95.0f;
inline constexpr float REWARD_Y = -105.0f;
inline constexpr Vec2 REWARD_BUTTON{176, 300};
inline constexpr Rect REWARD_SKIP{170, 448, 300, 92};  // inside the window

// The shop window; good i of n at (i mod 3 − min(n, 3) / 2) × 190 + 32, (⌊i / 3⌋ − ⌊(n + 2) / 3⌋ / 2) × 158 − 84
// from the origin, rows going down the screen.
inline constexpr Rect SHOP_WINDOW{40, 110, 640, 620};
inline constexpr Vec2 SHOP_ORIGIN{383, 453};  // inside the window: the grid's middle at (320, 290)
inline constexpr float SHOP_STEP_X = 190.0f;
inline constexpr float SHOP_STEP_Y = 158.0f;
inline constexpr float SHOP_OFFSET_X = 32.0f;
inline constexpr float SHOP_OFFSET_Y = -84.0f;
inline constexpr Vec2 SHOP_GOOD{176, 146};
inline constexpr Rect SHOP_SELL{24, 508, 286, 92};
inline constexpr Rect SHOP_LEAVE{330, 508, 286, 92};
inline constexpr Rect SHOP_MONEY{380, 16, 236, 56};

// The event window: the title, the description and up to three choices, top to bottom.
inline constexpr Rect EVENT_WINDOW{40, 110, 640, 690};
inline constexpr Rect EVENT_TITLE{24, 16, 592, 56};
inline constexpr Rect EVENT_DESC{28, 80, 584, 224};
inline constexpr float EVENT_CHOICE_TOP = 316.0f;
inline constexpr Vec2 EVENT_CHOICE{592, 114};
inline constexpr float EVENT_CHOICE_GAP = 12.0f;

// The touch overlay's guide, just above the slots, near the thumb.
inline constexpr Rect TOUCH_GUIDE{24, 812, 672, 104};

// Draw orders on the scene's root: the relic bar under the windows, the windows of the hands, the overlay over them, the slots over
// the overlay (a slot is picked while the overlay is up), and the main scene's own windows (balloon,
// menu, tips) above all.
inline constexpr int32_t RELICS_ORDER = 75;
inline constexpr int32_t WINDOWS_ORDER = 80;
inline constexpr int32_t OVERLAY_ORDER = 85;
inline constexpr int32_t SLOTS_ORDER = 90;

}  // namespace qb::presentation::hands_layout
