#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// How what is drawn meets what is below it: covering it by its opacity, or adding its light to it
// (glows, flashes, sparks).
enum class BlendMode : int32_t { Alpha = 0, Additive = 1 };

// One corner of a textured triangle: a point in layout units, a place in the texture (0..1 across the
// picture, clamped outside), and a colour multiplied into the texture (or filled, without one).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color = Color::White();
};

// The four borders of a nine-slice picture.
struct Insets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    friend bool operator==(const Insets&, const Insets&) = default;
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

    // --- richer drawing (a canvas that lacks one draws the plainer form, or nothing) ---
    // The blending of everything drawn after it, until set again; every frame starts with Alpha.
    virtual void SetBlendMode(BlendMode /*mode*/) {}
    virtual BlendMode GetBlendMode() const { return BlendMode::Alpha; }
    // A picture cut in nine: the corners drawn unstretched at `border` layout units, the edges
    // stretched along their length, the centre both ways. `slice` gives the borders in the picture's
    // own units (an SVG's view box); an SVG is rasterized so that its corners come out at the drawn size.
    virtual void DrawNineSlice(const std::string& sprite, const Quad& quad, const Insets& slice, const Insets& border,
                               Color tint) {
        (void)slice;
        (void)border;
        DrawSprite(sprite, quad, tint);
    }
    // Triangles (three indices each) of a sprite's texture, or filled with the vertices' colours when
    // `texture` is empty. An SVG texture is rasterized at its view box size times PixelsPerUnit().
    virtual void DrawTriangles(const std::string& texture, const std::vector<Vertex>& vertices,
                               const std::vector<int32_t>& indices) {
        (void)texture;
        (void)vertices;
        (void)indices;
    }

    // Clipping: until the matching PopClip, drawing shows only inside `canvasRect` (layout units) and
    // inside every clip pushed before it. A canvas that cannot clip draws everything.
    virtual void PushClip(const Rect& /*canvasRect*/) {}
    virtual void PopClip() {}

    // Layers: until the matching EndLayer, drawing goes into one picture of `canvasRect` (layout units;
    // nothing shows outside it), laid over what is below at `opacity` when the layer ends, so the parts
    // of a see-through group never show through one another. False when the canvas cannot: the caller
    // then draws the parts one by one at their own opacity and calls no EndLayer. `opaque`: the group
    // covers all of `canvasRect` with opaque drawing, so its picture needs no alpha of its own and,
    // at full opacity, no blending.
    virtual bool BeginLayer(const Rect& /*canvasRect*/, float /*opacity*/, bool /*opaque*/) { return false; }
    virtual void EndLayer() {}
};

// Sets a blend mode for the drawing of one node and puts the one before back.
class BlendScope {
public:
    BlendScope(ICanvas& target, BlendMode mode) : canvas(target), before(target.GetBlendMode()) {
        if (mode != before) canvas.SetBlendMode(mode);
    }
    ~BlendScope() {
        if (canvas.GetBlendMode() != before) canvas.SetBlendMode(before);
    }
    BlendScope(const BlendScope&) = delete;
    BlendScope& operator=(const BlendScope&) = delete;

private:
    ICanvas& canvas;
    BlendMode before;
};

}  // namespace qb::ui
