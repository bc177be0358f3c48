#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Color.h"

namespace qb::ui {

// A stretch of a text with one look. `<color=#rrggbb>` / `<color=name>` ... `</color>` and
// `<size=N>` ... `</size>` nest; `<sprite index=N>` stands alone and puts picture N of the label's
// sprite set inline. Anything else that looks like a tag is shown as it is written.
struct TextSpan {
    std::string text;                  // empty for a sprite
    std::optional<Color> color;        // nothing: the label's own colour
    std::optional<float> size;         // nothing: the label's own size
    int32_t spriteIndex = -1;          // >= 0 for an inline sprite

    bool IsSprite() const { return spriteIndex >= 0; }
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

std::vector<TextSpan> ParseRichText(std::string_view text);

// The text with every recognised tag taken out (sprites leave nothing).
std::string StripRichText(std::string_view text);

}  // namespace qb::ui
