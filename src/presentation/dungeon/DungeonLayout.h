#pragma once

#include <array>

#include "host/ui/Color.h"
#include "host/ui/Geometry.h"

// Where the corridor and its door plates stand, how they look, and the words of the map peek and the
// level banner: the dungeon screen's data in one place.
namespace qb::presentation::dungeon_layout {

using ui::Color;
using ui::Rect;
using ui::Vec2;

// The corridor fills the view of the main scene (below the top bar, above the panels).
// It reaches a little past the view at both ends, so the bob of a walk never shows its edges.
inline constexpr Rect CORRIDOR{0, 72, 720, 504};
// The vanishing point of the corridor, in the corridor's own units, and the far opening around it.
inline constexpr Vec2 VANISH{360, 186};
inline constexpr Vec2 FAR_HALF{92, 74};

// The plates' rows: plate x of xMax in row y stands at (a((x − xMax/2)·190 + 95), y·70·a) with
// a = 1 − 0.1y, in the plates' own units; the plates' node is scaled by PLATE_UNITS into the canvas
// and its origin is the centre of the front row. Rows further back stand higher up the screen.
inline constexpr float PLATE_SPACING = 190.0f;
inline constexpr float ROW_RISE = 70.0f;
inline constexpr float ROW_SHRINK = 0.1f;
inline constexpr float PLATE_UNITS = 1.2f;
inline constexpr Vec2 FRONT_ROW_CENTRE{360, 430};
inline constexpr Vec2 PLATE_SIZE{176, 150};
inline constexpr float PLATE_RADIUS = 14.0f;
// What a plate shows of itself stands in its top part, which the plates in front leave open in the
// rows behind: a monster's name (in up to two lines) and the icon of the other rooms.
inline constexpr Rect PLATE_NAME_BOX{6, 4, 164, 68};
// The opacity of rows 0, 1 and 2.
inline constexpr std::array<float, 3> ROW_ALPHA{1.0f, 0.4f, 0.3f};
// The front plates' idle motion: a slow sway of a few units, each plate a little out of step.
inline constexpr float IDLE_PERIOD = 2.6f;
inline constexpr float IDLE_LIFT = 4.0f;

// Plate colours (a body, its frame) by kind.
inline constexpr Color PLATE_ENEMY{0x3a, 0x22, 0x22, 255};
inline constexpr Color PLATE_ENEMY_FRAME{0x9a, 0x4a, 0x3e, 255};
inline constexpr Color PLATE_ENEMY_STRONGER{0x4a, 0x4a, 0x50, 255};  // grey: above its base rank
inline constexpr Color PLATE_RANDOM{0x24, 0x2c, 0x48, 255};
inline constexpr Color PLATE_RANDOM_FRAME{0x5a, 0x6e, 0xb0, 255};
inline constexpr Color PLATE_REST{0x1e, 0x36, 0x2a, 255};
inline constexpr Color PLATE_REST_FRAME{0x5a, 0xa8, 0x74, 255};
inline constexpr Color PLATE_INFO{0x36, 0x26, 0x44, 255};
inline constexpr Color PLATE_INFO_FRAME{0xa0, 0x78, 0xd0, 255};
inline constexpr Color PLATE_SHOP{0x3e, 0x32, 0x1c, 255};
inline constexpr Color PLATE_SHOP_FRAME{0xc8, 0x9a, 0x44, 255};
inline constexpr Color PLATE_TREASURE{0x40, 0x34, 0x14, 255};
inline constexpr Color PLATE_TREASURE_FRAME{0xe8, 0xc1, 0x5a, 255};
inline constexpr Color RARE_FRAME{0xe8, 0xc1, 0x5a, 255};

// Type on the plates, in the plates' units (the back row is drawn at 0.8 × PLATE_UNITS of it, so
// nothing comes out below 20 on the canvas; a monster's name may be smaller in the rows in front, as
// long as it comes out at 20 or more there).
inline constexpr float PLATE_NAME = 24.0f;
inline constexpr float PLATE_STAT = 22.0f;
inline constexpr float PLATE_WORD = 30.0f;
inline constexpr float PLATE_ICON = 58.0f;

// The light of each level index, which tints the stone (the rows of the level's light colour).
inline constexpr std::array<Color, 4> LEVEL_LIGHT{
    Color{255, 196, 140, 255},  // the first level: warm torchlight
    Color{150, 200, 255, 255},  // the second: cold blue
    Color{255, 130, 120, 255},  // the third: ember red
    Color{200, 255, 190, 255},
};
// Torches: where they hang on the walls (corridor units) and their light.
inline constexpr std::array<Vec2, 4> TORCHES{Vec2{66, 140}, Vec2{654, 140}, Vec2{232, 158}, Vec2{488, 158}};
inline constexpr std::array<float, 4> TORCH_SCALE{1.0f, 1.0f, 0.55f, 0.55f};
// The flames change fifteen times a second (a flame's flicker reads as well, and the light around each
// torch is drawn again a quarter as often as at every frame).
inline constexpr float TORCH_FLICKER_STEP = 1.0f / 15.0f;

// The walk: the texture's scroll a second, the length of one step's animation, the view's bob.
inline constexpr float SCROLL_SPEED = 0.25f;
inline constexpr float ANIME_TIME_MAX = 1.0f;
inline constexpr float CAMERA_UP_DOWN_MAX = 0.02f;
inline constexpr float CAMERA_BASE_Y = 1.0f;
// Canvas units per unit of the view's height.
inline constexpr float CAMERA_UNITS = 500.0f;

// The change of level: the fade's rate (opacity a second) and the banner's motion.
inline constexpr float FADE_RATE = 0.6f;
inline constexpr float BANNER_SECONDS = 2.6f;
inline constexpr Rect BANNER{60, 250, 600, 200};

// The map peek: the back button over the plates and its words.
inline constexpr Rect MAP_BACK_BUTTON{180, 570, 360, 96};
inline constexpr const char* MAP_BACK_STR = "ウィンドウに戻る";
inline constexpr const char* MAP_BACK_STR_EN = "Back to the window";

}  // namespace qb::presentation::dungeon_layout
