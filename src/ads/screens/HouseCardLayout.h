/*
 * Places the parts of the house card: heading, rule and body are measured from the framed panel's
 * body, countdown and close button from the cover.
 */
#pragma once

#include "host/ui/Geometry.h"

namespace qb::ads::card {

// The house card, in layout units of the 720 x 1280 canvas.
inline constexpr float PANEL_TOP = 200.0f;
inline constexpr ui::Vec2 PANEL_SIZE{640.0f, 720.0f};
inline constexpr float HEADING_TOP = 50.0f;
inline constexpr ui::Vec2 HEADING_SIZE{560.0f, 70.0f};
inline constexpr float HEADING_TEXT = 44.0f;
inline constexpr float RULE_TOP = 140.0f;
inline constexpr ui::Vec2 RULE_SIZE{560.0f, 2.0f};
inline constexpr float BODY_TOP = 170.0f;
inline constexpr ui::Vec2 BODY_SIZE{560.0f, 500.0f};
inline constexpr float BODY_TEXT = 32.0f;
// The panel spans 200 to 200 + 720 = 920, so the countdown starts 50 units below it.
inline constexpr float COUNTDOWN_TOP = 970.0f;
inline constexpr ui::Vec2 COUNTDOWN_SIZE{640.0f, 50.0f};
inline constexpr float COUNTDOWN_TEXT = 28.0f;
inline constexpr float CLOSE_TOP = 1060.0f;
inline constexpr ui::Vec2 CLOSE_SIZE{320.0f, 100.0f};

}  // namespace qb::ads::card
