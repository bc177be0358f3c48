#pragma once

#include "host/ui/Geometry.h"

// Where the parts of the main scene stand on the 720 × 1280 canvas (top-left corners, layout units).
namespace qb::presentation::layout {

using ui::Rect;

inline constexpr float MARGIN = 16.0f;

// The top bar: the menu button, the run's place and the map button.
inline constexpr Rect TOP_BAR{0, 0, 720, 88};
inline constexpr Rect MENU_BUTTON{8, 0, 88, 88};
inline constexpr Rect MAP_BUTTON{624, 0, 88, 88};
inline constexpr Rect TOP_INFO{104, 6, 512, 76};

// The view: the corridor with its doors, or the enemy.
inline constexpr Rect VIEW{0, 88, 720, 470};
inline constexpr ui::Vec2 ENEMY_CENTRE{360, 330};
inline constexpr float ENEMY_SIZE = 300.0f;
inline constexpr Rect DOOR_LEFT{70, 250, 260, 290};
inline constexpr Rect DOOR_RIGHT{390, 250, 260, 290};
inline constexpr Rect WINDOW{40, 110, 640, 680};  // reward, shop, event, information, menu

// The combatant panels.
inline constexpr Rect ENEMY_PANEL{16, 560, 688, 104};
inline constexpr Rect PLAYER_PANEL{16, 672, 688, 132};
inline constexpr float GAUGE_H = 26.0f;

// The fight button with its preview box; the boss information button beside it.
inline constexpr Rect FIGHT_BUTTON{16, 816, 560, 96};
inline constexpr Rect BOSS_BUTTON{592, 816, 112, 96};
inline constexpr Rect PREVIEW_BOX{410, 830, 150, 68};

// The slots: four skills above, two items and two equipment below.
inline constexpr float SLOT_SIZE = 160.0f;
inline constexpr float SLOT_GAP = 12.0f;
inline constexpr float SLOT_ROW1_Y = 928.0f;
inline constexpr float SLOT_ROW2_Y = 1100.0f;
inline constexpr float SLOT_X0 = 20.0f;

}  // namespace qb::presentation::layout
