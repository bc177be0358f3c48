/*
 * Records fill, sprite and text calls in order, each with the clip on top of the stack at that
 * moment. PushClip stores the new rectangle already cut by the one below it, so the top entry
 * alone describes all clips in force, and PopClip brings back the wider one. Tests read `drawn`,
 * `deepest` and `unbalancedPops` directly.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/ICanvas.h"

namespace qb {

// A canvas that draws nothing and writes down what it was asked to draw, each with the clip in force
// then (the intersection of every clip pushed), for tests of what nodes draw.
class RecordingCanvas final : public ui::ICanvas {
public:
    enum class Kind { Fill, Sprite, Text };
    struct Drawn {
        Kind kind = Kind::Fill;
        ui::Quad quad;
        ui::Color color;
        std::string what;  // the sprite, or the text
        std::optional<ui::Rect> clip;

        // Whether any of it shows inside its clip.
        bool Shows() const {
            if (!clip) return true;
            const ui::Rect b = quad.Bounds();
            // The comparisons are strict, so edges that only touch do not count: bounds ending at
            // x = 10 do not show in a clip starting at 10. The size test is needed for an empty
            // clip lying inside the bounds, which the other four comparisons would accept.
            return b.x < clip->x + clip->w && clip->x < b.x + b.w && b.y < clip->y + clip->h && clip->y < b.y + b.h &&
                   clip->w > 0.0f && clip->h > 0.0f;
        }
    };

    // The text engine is held by reference and must outlive the canvas.
    explicit RecordingCanvas(ui::ITextEngine& textEngine, float pixelsPerUnit = 1.0f)
        : text(textEngine), scale(pixelsPerUnit) {}

    float PixelsPerUnit() const override { return scale; }
    ui::ITextEngine& Text() override { return text; }
    void FillQuad(const ui::Quad& quad, ui::Color color) override { drawn.push_back({Kind::Fill, quad, color, {}, Clip()}); }
    void DrawSprite(const std::string& sprite, const ui::Quad& quad, ui::Color tint) override {
        drawn.push_back({Kind::Sprite, quad, tint, sprite, Clip()});
    }
    void DrawText(const std::string&, int32_t, std::string_view utf8, const ui::Quad& quad, ui::Color color) override {
        drawn.push_back({Kind::Text, quad, color, std::string(utf8), Clip()});
    }
    void PushClip(const ui::Rect& r) override {
        ui::Rect cut = r;
        if (!clips.empty()) {
            const ui::Rect& o = clips.back();
            const float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
            const float x1 = std::min(o.x + o.w, r.x + r.w), y1 = std::min(o.y + o.h, r.y + r.h);
            // Rectangles that do not meet give a negative extent, clamped to an empty clip: x
            // ranges 0 to 10 and 20 to 30 give x0 = 20, x1 = 10 and width 0. Whatever is pushed on
            // top of that stays empty as well.
            cut = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        clips.push_back(cut);
        deepest = std::max(deepest, clips.size());
    }
    void PopClip() override {
        if (clips.empty()) {
            // Counted and ignored, since pop_back on an empty vector is undefined; a test can
            // check that the count is still 0.
            ++unbalancedPops;
            return;
        }
        clips.pop_back();
    }

    std::optional<ui::Rect> Clip() const { return clips.empty() ? std::nullopt : std::optional<ui::Rect>(clips.back()); }
    size_t ClipDepth() const { return clips.size(); }

    std::vector<Drawn> drawn;
    size_t deepest = 0;
    int32_t unbalancedPops = 0;

private:
    ui::ITextEngine& text;
    float scale;
    std::vector<ui::Rect> clips;
};

}  // namespace qb
