/*
 * Holds the places, sizes and opening motion of the advertisement window, which InGameShopScreen
 * reads when it builds the window.
 */
#pragma once

#include "host/ui/Geometry.h"

namespace qb::presentation::ingameshop {

// The advertisement window, in layout units of the 720 x 1280 canvas.
inline constexpr float WINDOW_TOP = 380.0f;
inline constexpr ui::Vec2 WINDOW_SIZE{600.0f, 520.0f};
inline constexpr float TITLE_TOP = 30.0f;
inline constexpr ui::Vec2 TITLE_SIZE{540.0f, 60.0f};
inline constexpr float TITLE_TEXT = 40.0f;
inline constexpr float NOTE_TOP = 110.0f;
inline constexpr ui::Vec2 NOTE_SIZE{540.0f, 110.0f};
inline constexpr float NOTE_TEXT = 28.0f;
// The rows must not overlap: the button ends at 240 + 100 = 340, the reason runs from 350 to 400,
// and the close button from 410 to 498, inside the height of 520.
inline constexpr float WATCH_TOP = 240.0f;
inline constexpr ui::Vec2 WATCH_SIZE{360.0f, 100.0f};
inline constexpr float REASON_TOP = 350.0f;
inline constexpr ui::Vec2 REASON_SIZE{540.0f, 50.0f};
inline constexpr float REASON_TEXT = 26.0f;
inline constexpr float CLOSE_TOP = 410.0f;
inline constexpr ui::Vec2 CLOSE_SIZE{240.0f, 88.0f};
inline constexpr float OPEN_SECONDS = 0.2f;
inline constexpr float OPEN_FROM_SCALE = 0.85f;
inline constexpr float COVER_OPACITY = 0.6f;

}  // namespace qb::presentation::ingameshop
