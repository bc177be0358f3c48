#pragma once

#include <string>
#include <vector>

#include "host/ui/ICanvas.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui::test {

// A canvas that writes down what is drawn, with text measured by the fake engine. A run of text is
// drawn at the size it is rasterized, as the real back end does, so `TextBounds` is where its pixels go.
class RecordingCanvas final : public ICanvas {
public:
    explicit RecordingCanvas(float pixelsPerUnit = 1.0f) : ppu(pixelsPerUnit) {}

    struct TextRun {
        std::string font;
        int32_t pixelSize = 0;
        std::string text;
        Quad quad;
        Color color;
        BlendMode blend = BlendMode::Alpha;
    };
    struct Shape {
        std::string kind;  // "fill", "sprite", "nine", "triangles"
        std::string sprite;
        Quad quad;
        Color color;
        BlendMode blend = BlendMode::Alpha;
        Insets border;
        std::vector<Vertex> vertices;
        std::vector<int32_t> indices;
    };
    std::vector<TextRun> texts;
    std::vector<Shape> shapes;

    // Where the run's raster lands, in canvas units (axis-aligned drawing).
    Rect TextBounds(const TextRun& run) {
        const TextExtent e = engine.Measure(run.font, run.pixelSize, run.text);
        return {run.quad.p[0].x, run.quad.p[0].y, e.width / ppu, e.lineHeight / ppu};
    }

    float PixelsPerUnit() const override { return ppu; }
    ITextEngine& Text() override { return engine; }
    void FillQuad(const Quad& quad, Color color) override { shapes.push_back({"fill", {}, quad, color, blend, {}, {}, {}}); }
    void DrawSprite(const std::string& sprite, const Quad& quad, Color tint) override {
        shapes.push_back({"sprite", sprite, quad, tint, blend, {}, {}, {}});
    }
    void DrawText(const std::string& font, int32_t pixelSize, std::string_view utf8, const Quad& quad, Color color) override {
        texts.push_back({font, pixelSize, std::string(utf8), quad, color, blend});
    }
    void SetBlendMode(BlendMode mode) override { blend = mode; }
    BlendMode GetBlendMode() const override { return blend; }
    void DrawNineSlice(const std::string& sprite, const Quad& quad, const Insets&, const Insets& border, Color tint) override {
        shapes.push_back({"nine", sprite, quad, tint, blend, border, {}, {}});
    }
    void DrawTriangles(const std::string& texture, const std::vector<Vertex>& vertices, const std::vector<int32_t>& indices) override {
        shapes.push_back({"triangles", texture, {}, Color::White(), blend, {}, vertices, indices});
    }

    FakeTextEngine engine;
    float ppu;
    BlendMode blend = BlendMode::Alpha;
};

}  // namespace qb::ui::test
