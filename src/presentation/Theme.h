#pragma once

#include <cstdint>

#include "host/ui/Color.h"

// The look of every screen in one place: the canvas, the palette, the type sizes, the shapes and the
// lengths of the motions. Screens take their numbers from here and their places from their own layout
// file.
namespace qb::presentation::theme {

using ui::Color;

// --- canvas and hands
inline constexpr float CANVAS_W = 720.0f;
inline constexpr float CANVAS_H = 1280.0f;
inline constexpr float TOUCH_MIN = 88.0f;  // the smallest side of anything pressed
inline constexpr float TOUCH_GAP = 12.0f;  // between neighbouring touch targets

// --- palette
inline constexpr Color BACKGROUND{0x0f, 0x12, 0x1a, 255};
inline constexpr Color BACKGROUND_DEEP{0x08, 0x0a, 0x10, 255};
// 92 % of #1c2130 over the background, made opaque: the same colour, and far cheaper to fill.
inline constexpr Color PANEL{0x1b, 0x1f, 0x2d, 255};
inline constexpr Color PANEL_FRAME{0x3b, 0x45, 0x60, 255};
inline constexpr Color PANEL_RAISED{0x26, 0x2d, 0x42, 245};
inline constexpr Color TEXT{0xf2, 0xef, 0xe6, 255};
inline constexpr Color TEXT_DIM{0xa7, 0xa9, 0xb4, 255};
inline constexpr Color GOLD{0xe8, 0xc1, 0x5a, 255};
inline constexpr Color HP{0xd6, 0x45, 0x45, 255};
inline constexpr Color HP_BACK{0x2a, 0x12, 0x14, 255};
inline constexpr Color HEAL{0x6f, 0xe0, 0x8a, 255};
inline constexpr Color SHADOW{0, 0, 0, 150};
// The rules' own colours.
inline constexpr Color DARK_RED{178, 0, 0, 255};        // (0.7, 0, 0)
inline constexpr Color LIGHT_RED{255, 102, 102, 255};   // (1, 0.4, 0.4)
inline constexpr Color DISABLE{204, 204, 204, 128};     // (0.8, 0.8, 0.8, 0.5)
inline constexpr Color LIGHT_BLUE{102, 204, 255, 255};  // (0.4, 0.8, 1)
inline constexpr Color REGIST_GREEN{0x5f, 0xd3, 0x5f, 255};
// Elements and poison.
inline constexpr Color FIRE{0xff, 0x7a, 0x3d, 255};
inline constexpr Color ICE{0x7f, 0xd8, 0xff, 255};
inline constexpr Color THUNDER{0xff, 0xe1, 0x4d, 255};
inline constexpr Color CURSE{0xb2, 0x6b, 0xff, 255};
inline constexpr Color POISON{0x7a, 0xd1, 0x5a, 255};
// Buttons.
inline constexpr Color BUTTON{0x2f, 0x3a, 0x58, 255};
inline constexpr Color BUTTON_PRESSED{0x45, 0x55, 0x80, 255};
inline constexpr Color BUTTON_DISABLED{0x2a, 0x2d, 0x36, 255};
inline constexpr Color BUTTON_FIGHT{0x8a, 0x2a, 0x2a, 255};
inline constexpr Color BUTTON_FIGHT_PRESSED{0xb2, 0x3a, 0x3a, 255};

// --- type (layout units)
inline constexpr float TEXT_MIN = 20.0f;
inline constexpr float TEXT_SMALL = 22.0f;
inline constexpr float TEXT_BODY = 26.0f;
inline constexpr float TEXT_NUMBER = 34.0f;
inline constexpr float TEXT_TITLE = 40.0f;
inline constexpr float TEXT_FLOAT = 44.0f;  // floating words and numbers of a battle

// --- shapes
inline constexpr float CORNER = 16.0f;
inline constexpr float FRAME = 2.0f;
inline constexpr float PRESSED_GROWTH = 1.04f;

// --- motion (seconds at speed 1)
inline constexpr float EFFECT_SECONDS = 0.45f;
inline constexpr float TEXT_FLOAT_SECONDS = 0.7f;
inline constexpr float ENEMY_CUE_SECONDS = 0.3f;
inline constexpr float ENEMY_DEAD_SECONDS = 0.55f;
inline constexpr float WINDOW_SECONDS = 0.2f;
inline constexpr float BREATH_SECONDS = 2.4f;
inline constexpr float FADE_OUT_SECONDS = 0.5f;
inline constexpr float CAMERA_FALL_SECONDS = 0.6f;

}  // namespace qb::presentation::theme
