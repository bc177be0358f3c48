#pragma once

#include "host/ui/Geometry.h"

namespace qb::ads::video {

// The house video, in layout units of the 720 x 1280 canvas.
inline constexpr float SCREEN_TOP = 260.0f;
inline constexpr ui::Vec2 SCREEN_SIZE{640.0f, 480.0f};
inline constexpr float HEADING_TOP = 110.0f;
inline constexpr ui::Vec2 HEADING_SIZE{560.0f, 90.0f};
inline constexpr float HEADING_TEXT = 64.0f;
inline constexpr float BODY_TOP = 230.0f;
inline constexpr ui::Vec2 BODY_SIZE{560.0f, 180.0f};
inline constexpr float BODY_TEXT = 30.0f;
// The lantern that sways across the screen while the video plays.
inline constexpr ui::Vec2 LANTERN_SIZE{36.0f, 36.0f};
inline constexpr float LANTERN_TOP = 40.0f;
inline constexpr float LANTERN_SWING = 240.0f;
inline constexpr float BAR_TOP = 790.0f;
inline constexpr ui::Vec2 BAR_SIZE{640.0f, 16.0f};
inline constexpr float REMAINING_TOP = 830.0f;
inline constexpr ui::Vec2 REMAINING_SIZE{640.0f, 50.0f};
inline constexpr float REMAINING_TEXT = 28.0f;
inline constexpr float CLOSE_TOP = 1060.0f;
inline constexpr ui::Vec2 CLOSE_SIZE{320.0f, 100.0f};

}  // namespace qb::ads::video
