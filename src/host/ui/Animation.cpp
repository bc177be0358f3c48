/*
 * Holds the arithmetic behind animations: easing curves, the building of tweens, and the length of
 * a whole animation. The builders pack values of different kinds into the same four floats, so the
 * player can blend them all with one formula. ApplyEase then turns the elapsed part of a tween
 * into the factor for that blend. Nothing here keeps state between calls.
 */
#include "host/ui/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace qb::ui {
namespace {
constexpr float BACK_C1 = 1.70158f;
constexpr float BACK_C3 = BACK_C1 + 1.0f;
constexpr float ELASTIC_C4 = 2.0f * std::numbers::pi_v<float> / 3.0f;
constexpr float ELASTIC_C5 = 2.0f * std::numbers::pi_v<float> / 4.5f;
}  // namespace

// Input outside 0..1 is clamped, so a tween past its end holds its final value. The result itself
// may leave 0..1 for the Back and Elastic curves.
float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::OutBack: {
            // u runs from -1 to 0. Halfway, u = -0.5 gives 1 - 0.338 + 0.425, about 1.088, which
            // is the overshoot.
            const float u = t - 1.0f;
            return 1.0f + BACK_C3 * u * u * u + BACK_C1 * u * u;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Ease::InBack: return BACK_C3 * t * t * t - BACK_C1 * t * t;
        case Ease::InOutBack: {
            constexpr float c2 = BACK_C1 * 1.525f;
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) * 0.5f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) * 0.5f;
        }
        case Ease::InElastic:
            // The formula gives about -0.0005 at t = 0, so both ends are returned exactly.
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC_C4);
        case Ease::OutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC_C4) + 1.0f;
        case Ease::InOutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * ELASTIC_C5)) * 0.5f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * ELASTIC_C5)) * 0.5f + 1.0f;
        case Ease::OutBounce: {
            constexpr float n1 = 7.5625f, d1 = 2.75f;
            // Four parabolas that meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1,
            // and the second starts there with 0.25 + 0.75. The low points rise to 0.75, 0.9375
            // and 0.984375, so each bounce is smaller.
            if (t < 1.0f / d1) return n1 * t * t;
            if (t < 2.0f / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> NAMES[] = {
        {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic}, {"OutBounce", Ease::OutBounce},
    };
    // The match is exact, including upper and lower case.
    for (const auto& [n, e] : NAMES) {
        if (n == name) return e;
    }
    return std::nullopt;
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
    // Scales a byte to 0..1, so 51 becomes 0.2.
    const auto f = [](uint8_t v) { return static_cast<float>(v) / 255.0f; };
    return {TweenProperty::Color, start, duration, {f(from.r), f(from.g), f(from.b), f(from.a)},
            {f(to.r), f(to.g), f(to.b), f(to.a)}, ease};
}

// The latest end, not the sum: tweens over 0..0.5 and 0.3..0.7 give 0.7. Without tweens it is 0.
float Animation::Length() const {
    float length = 0.0f;
    for (const Tween& t : tweens) length = std::max(length, t.start + t.duration);
    return length;
}

}  // namespace qb::ui
