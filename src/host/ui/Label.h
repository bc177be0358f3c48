#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/ui/Node.h"
#include "host/ui/TextLayout.h"

namespace qb::ui {

// A text in the node's box, in `color`, with the rich-text tags of the game's texts. Inline sprites
// come from `spriteSet` by index.
class Label : public Node {
public:
    using Node::Node;
    Label(std::string nodeName, std::string initialText, TextStyle initialStyle = {})
        : Node(std::move(nodeName)), text(std::move(initialText)), style(std::move(initialStyle)) {}

    std::string text;
    TextStyle style;
    std::vector<std::string> spriteSet;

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
    mutable std::optional<Cache> cache;  // a memo of the layout, not state
};

}  // namespace qb::ui
