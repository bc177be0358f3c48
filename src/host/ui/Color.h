#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qb::ui {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    // From components in 0..1, as the screens give them (0.4, 0.4, 0.4).
    static Color FromFloats(float r, float g, float b, float a = 1.0f);

    Color WithAlpha(float alpha) const;     // replaces the opacity
    Color MultipliedAlpha(float factor) const;
    Color Modulated(Color o) const;         // component-wise product

    friend bool operator==(Color, Color) = default;
};

// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("lightblue", "navy", ...); nothing when unknown.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace qb::ui
