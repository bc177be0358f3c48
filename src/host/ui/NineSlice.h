#pragma once

#include <optional>
#include <string>

#include "host/ui/ICanvas.h"
#include "host/ui/Node.h"

namespace qb::ui {

// A panel, frame or button face from a small picture cut in nine, so that it takes any size with its
// corners unstretched. `slice` gives the borders in the picture's own units (an SVG's view box);
// `border` the width they are drawn at, in layout units (the slice's own when unset).
class NineSliceImage : public Node {
public:
    using Node::Node;
    NineSliceImage(std::string nodeName, std::string spriteName, Insets sliceInsets)
        : Node(std::move(nodeName)), sprite(std::move(spriteName)), slice(sliceInsets) {}

    std::string sprite;
    Insets slice;
    std::optional<Insets> border;
    BlendMode blend = BlendMode::Alpha;

    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;
};

// The nine quads of a picture cut at `slice` (in 0..1 of the picture) drawn into `rect` with borders
// `border` (in the rect's units): 16 vertices, row by row from the top left, and 54 indices. Borders
// wider than the rect are shrunk in proportion so that the corners meet.
void NineSliceMesh(const Rect& rect, const Insets& border, const Insets& sliceUv, std::vector<Vertex>& vertices,
                   std::vector<int32_t>& indices);

}  // namespace qb::ui
