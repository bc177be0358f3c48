#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/ui/Color.h"
#include "host/ui/Geometry.h"

namespace qb::ui {

// What a run of text measures at one pixel size, in physical pixels.
struct TextExtent {
    float width = 0.0f;
    float lineHeight = 0.0f;
    float ascent = 0.0f;
};

// Measures text with the real fonts. Sizes are physical pixels, so that text is laid out exactly as it
// will be rasterized at the window's scale.
class ITextEngine {
public:
    virtual ~ITextEngine() = default;
    virtual TextExtent Measure(const std::string& font, int32_t pixelSize, std::string_view utf8) = 0;
};

// Where the nodes draw. Coordinates are layout units of the design canvas; the back end maps them to
// the window's pixels and rasterizes sprites and text at the size they are drawn.
class ICanvas {
public:
    virtual ~ICanvas() = default;
    virtual float PixelsPerUnit() const = 0;
    virtual ITextEngine& Text() = 0;
    virtual void FillQuad(const Quad& quad, Color color) = 0;
    virtual void DrawSprite(const std::string& sprite, const Quad& quad, Color tint) = 0;
    // One run of text rasterized at pixelSize; quad.p[0] is the top-left corner of its line box.
    virtual void DrawText(const std::string& font, int32_t pixelSize, std::string_view utf8, const Quad& quad,
                          Color color) = 0;
    // Clipping: until the matching PopClip, drawing shows only inside `canvasRect` (layout units) and
    // inside every clip pushed before it. A canvas that cannot clip draws everything.
    virtual void PushClip(const Rect& /*canvasRect*/) {}
    virtual void PopClip() {}
};

}  // namespace qb::ui
