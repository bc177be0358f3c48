/*
 * Converts colours from 0..1 floats to bytes, multiplies them and parses them from text. Floats
 * become bytes through ToByte, which clamps and rounds, while the product of two colours stays in
 * integers. ParseColor reads text that begins with '#' as hex and looks up the rest in a table of
 * lower-case names.
 */
#include "host/ui/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace qb::ui {
namespace {

// Clamping first keeps the cast in range: 1.5 gives 255 and does not wrap around. 0.5 gives 127.5,
// which lround takes up to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct NamedColor {
    std::string_view name;
    Color color;
};

// The names the rich-text tags of the game's texts may use.
constexpr std::array<NamedColor, 20> NAMED_COLORS{{
    {"black", {0, 0, 0, 255}},         {"white", {255, 255, 255, 255}},   {"red", {255, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},       {"blue", {0, 0, 255, 255}},        {"yellow", {255, 255, 0, 255}},
    {"cyan", {0, 255, 255, 255}},      {"magenta", {255, 0, 255, 255}},   {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},    {"lightblue", {173, 216, 230, 255}}, {"navy", {0, 0, 128, 255}},
    {"grey", {128, 128, 128, 255}},    {"gray", {128, 128, 128, 255}},    {"brown", {165, 42, 42, 255}},
    {"lime", {0, 255, 0, 255}},        {"maroon", {128, 0, 0, 255}},      {"olive", {128, 128, 0, 255}},
    {"teal", {0, 128, 128, 255}},      {"silver", {192, 192, 192, 255}},
}};

std::optional<uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

}  // namespace

Color Color::FromFloats(float red, float green, float blue, float alpha) {
    return {ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha)};
}

Color Color::WithAlpha(float alpha) const { return {r, g, b, ToByte(alpha)}; }

Color Color::MultipliedAlpha(float factor) const {
    return {r, g, b, ToByte(static_cast<float>(a) / 255.0f * factor)};
}

Color Color::Modulated(Color o) const {
    // Adding 127 rounds to the nearest value: 200 * 200 gives 157, where plain division would give
    // 156. A factor of 255 leaves the other one unchanged.
    const auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
}


std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        // At most eight digits are read; longer text falls to the default case of the switch
        // below.
        std::array<uint8_t, 8> digits{};
        for (size_t i = 0; i < hex.size() && i < digits.size(); ++i) {
            const auto d = HexDigit(hex[i]);
            if (!d) return std::nullopt;
            digits[i] = *d;
        }
        const auto pair = [&](size_t i) { return static_cast<uint8_t>(digits[i] * 16 + digits[i + 1]); };
        switch (hex.size()) {
            // Times 17 doubles a hex digit: 'a' is 10 and gives 170, the same as "aa".
            case 3: return Color{static_cast<uint8_t>(digits[0] * 17), static_cast<uint8_t>(digits[1] * 17),
                                 static_cast<uint8_t>(digits[2] * 17), 255};
            case 6: return Color{pair(0), pair(2), pair(4), 255};
            case 8: return Color{pair(0), pair(2), pair(4), pair(6)};
            default: return std::nullopt;
        }
    }
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(lower, lower.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    for (const NamedColor& n : NAMED_COLORS) {
        if (n.name == lower) return n.color;
    }
    return std::nullopt;
}

}  // namespace qb::ui
