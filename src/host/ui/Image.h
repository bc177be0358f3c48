#pragma once

#include <string>

#include "host/ui/ICanvas.h"
#include "host/ui/Node.h"

namespace qb::ui {

// A sprite drawn over the node's rectangle, tinted by `color`. Sprites are pictures by name, rasterized
// at the size they are drawn; an empty name draws nothing.
class Image : public Node {
public:
    using Node::Node;
    Image(std::string nodeName, std::string spriteName) : Node(std::move(nodeName)), sprite(std::move(spriteName)) {}

    std::string sprite;
    bool preserveAspect = true;  // square pictures keep their shape inside a wider or taller node
    BlendMode blend = BlendMode::Alpha;  // Additive for glows and flashes

    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;
};

}  // namespace qb::ui
