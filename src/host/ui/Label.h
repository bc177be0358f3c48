#pragma once

#include <string>
#include <vector>

#include "host/ui/Node.h"
#include "host/ui/TextLayout.h"

namespace qb::ui {

// How a text over a picture stands out: a shadow `offset` (layout units) below it, and an outline of
// `outlineWidth` physical pixels around it; a colour with no alpha draws none.
struct TextEffect {
    Color shadow{0, 0, 0, 0};
    Vec2 offset{2.0f, 2.0f};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 2.0f;
    friend bool operator==(const TextEffect&, const TextEffect&) = default;
};

// The scale a text under this transform is laid out and rasterized at: the smaller of the two axes'
// scales, rounded down to a step of 1/32 so that a zooming banner is laid out a few dozen times, not
// every frame, and the text drawn never comes out larger than its slot. 0 when too small to draw.
float TextScaleStep(const Affine& world);

// A text in the node's box, in `color`, with the rich-text tags of the game's texts. Inline sprites
// come from `spriteSet` by index. The text follows the node's scale in the world: under a parent
// scaled to 0.8 it is laid out and rasterized at 0.8 of its size, so it stays inside its box and sharp.
class Label : public Node {
public:
    using Node::Node;
    Label(std::string nodeName, std::string initialText, TextStyle initialStyle = {})
        : Node(std::move(nodeName)), text(std::move(initialText)), style(std::move(initialStyle)) {}

    std::string text;
    TextStyle style;
    std::vector<std::string> spriteSet;
    TextEffect effect;

    // The layout at this many physical pixels per layout unit of the node (the canvas's, times the
    // node's scale step in the world). The last few scales are kept.
    const TextLayout& Layout(ITextEngine& engine, float pixelsPerUnit) const;
    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 box;
        float ppu = 0.0f;
        TextLayout layout;
    };
    static constexpr size_t KEPT_LAYOUTS = 4;
    mutable std::vector<Cache> cache;  // a memo of the layouts, most recent last, not state
};

}  // namespace qb::ui
