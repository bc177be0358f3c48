#pragma once

#include "host/ui/Color.h"

namespace qb::ads {

// The game's colours as the house advertisements use them.
inline constexpr ui::Color BACKGROUND{15, 18, 26, 255};     // #0f121a
inline constexpr ui::Color PANEL{28, 33, 48, 235};          // #1c2130 at 92 %
inline constexpr ui::Color FRAME{59, 69, 96, 255};          // #3b4560
inline constexpr ui::Color TEXT{242, 239, 230, 255};        // #f2efe6
inline constexpr ui::Color DIM_TEXT{167, 169, 180, 255};    // #a7a9b4
inline constexpr ui::Color GOLD{232, 193, 90, 255};         // #e8c15a
inline constexpr ui::Color BUTTON{52, 62, 88, 255};
inline constexpr ui::Color BUTTON_PRESSED{78, 92, 128, 255};
inline constexpr ui::Color BUTTON_DISABLED{40, 44, 56, 200};
inline constexpr ui::Color BAR_BACK{40, 46, 64, 255};
// Above the cover of a change of scene: a phone's advertisement shows over everything.
inline constexpr int32_t AD_DRAW_ORDER = 2000000;

}  // namespace qb::ads
