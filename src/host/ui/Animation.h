#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "host/ui/Color.h"
#include "host/ui/Geometry.h"

namespace qb::ui {

enum class TweenProperty : int32_t { Position = 0, Scale = 1, Opacity = 2, Color = 3, Rotation = 4 };
// How a tween moves over its time: t in 0..1 maps to a part of the way. Back overshoots a little
// (below 0 or past 1) before it settles; Elastic springs about its end; Bounce drops onto it.
enum class Ease : int32_t {
    Linear = 0, InQuad = 1, OutQuad = 2, InOutQuad = 3, OutBack = 4,
    InCubic = 5, OutCubic = 6, InOutCubic = 7,
    InBack = 8, InOutBack = 9,
    InElastic = 10, OutElastic = 11, InOutElastic = 12,
    OutBounce = 13,
};

float ApplyEase(Ease ease, float t);
// An ease by name ("OutBack", "InOutCubic", ...), for screen data; nothing when unknown.
std::optional<Ease> EaseFromName(std::string_view name);

// One property moving from one value to another over a stretch of an animation's time line.
// Values are up to four floats: x y for position and scale, one for opacity and rotation, r g b a
// (0..1) for colour.
struct Tween {
    TweenProperty property = TweenProperty::Position;
    float start = 0.0f;
    float duration = 0.0f;
    std::array<float, 4> from{};
    std::array<float, 4> to{};
    Ease ease = Ease::Linear;

    static Tween Move(Vec2 from, Vec2 to, float start, float duration, Ease ease = Ease::Linear);
    static Tween Scaling(Vec2 from, Vec2 to, float start, float duration, Ease ease = Ease::Linear);
    static Tween Fade(float from, float to, float start, float duration, Ease ease = Ease::Linear);
    static Tween Turn(float from, float to, float start, float duration, Ease ease = Ease::Linear);
    static Tween Tint(Color from, Color to, float start, float duration, Ease ease = Ease::Linear);
};

// A named animation: a set of tweens on one node, played once or looping.
struct Animation {
    std::string name;
    std::vector<Tween> tweens;
    bool loop = false;

    float Length() const;
};

}  // namespace qb::ui
