#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/ui/Color.h"
#include "host/ui/Geometry.h"
#include "host/ui/ICanvas.h"
#include "host/ui/RichText.h"

namespace qb::ui {

enum class HorizontalAlign : int32_t { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign : int32_t { Top = 0, Middle = 1, Bottom = 2 };

struct TextStyle {
    std::string font = "main";
    float size = 32.0f;  // layout units; <size=N> tags give their own
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    bool shrinkToFit = false;  // shrinks the whole text, tags included, until it fits the box
    float minSize = 8.0f;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One piece of laid-out text: a run of one look, or an inline sprite. The rectangle is in layout
// units relative to the top-left corner of the label's box.
struct PlacedPiece {
    std::string text;
    int32_t spriteIndex = -1;
    std::optional<Color> color;
    int32_t pixelSize = 0;
    Rect rect;
};

struct TextLayout {
    std::vector<PlacedPiece> pieces;
    float size = 0.0f;  // the base size actually used, after any shrinking
    Vec2 extent;
    bool fits = true;
};

// Breaks the text into lines (between words, and between any two Japanese characters except before
// closing punctuation), measures it at the physical pixel size and aligns it in the box.
TextLayout LayoutText(const std::vector<TextSpan>& spans, const TextStyle& style, Vec2 box, float pixelsPerUnit,
                      ITextEngine& engine);

}  // namespace qb::ui
