#include "host/ui/Animation.h"

#include <algorithm>

namespace qb::ui {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

Tween Tween::Move(Vec2 from, Vec2 to, float start, float duration, Ease ease) {
    return {TweenProperty::Position, start, duration, {from.x, from.y, 0, 0}, {to.x, to.y, 0, 0}, ease};
}
Tween Tween::Scaling(Vec2 from, Vec2 to, float start, float duration, Ease ease) {
    return {TweenProperty::Scale, start, duration, {from.x, from.y, 0, 0}, {to.x, to.y, 0, 0}, ease};
}
Tween Tween::Fade(float from, float to, float start, float duration, Ease ease) {
    return {TweenProperty::Opacity, start, duration, {from, 0, 0, 0}, {to, 0, 0, 0}, ease};
}
Tween Tween::Turn(float from, float to, float start, float duration, Ease ease) {
    return {TweenProperty::Rotation, start, duration, {from, 0, 0, 0}, {to, 0, 0, 0}, ease};
}
Tween Tween::Tint(Color from, Color to, float start, float duration, Ease ease) {
    const auto f = [](uint8_t v) { return static_cast<float>(v) / 255.0f; };
    return {TweenProperty::Color, start, duration, {f(from.r), f(from.g), f(from.b), f(from.a)},
            {f(to.r), f(to.g), f(to.b), f(to.a)}, ease};
}

float Animation::Length() const {
    float length = 0.0f;
    for (const Tween& t : tweens) length = std::max(length, t.start + t.duration);
    return length;
}

}  // namespace qb::ui
