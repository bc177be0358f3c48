#pragma once

#include "host/ui/Button.h"
#include "host/ui/Node.h"

namespace qb::presentation {

// Fills a rounded rectangle of the node's size (in its own units) with `fill`; a frame of `frameWidth`
// in `frame` when that is above 0.
void FillRoundedRect(ui::ICanvas& canvas, const ui::Affine& world, ui::Rect r, float radius, ui::Color color);

// The one panel style: rounded corners, a thin frame, the panel colour. `color` is the fill.
class RoundedPanel : public ui::Node {
public:
    using Node::Node;
    float radius = 16.0f;
    float frameWidth = 2.0f;
    ui::Color frame{0x3b, 0x45, 0x60, 255};
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;
};

// A horizontal gauge: a back, an underlay part (the coming loss) and the filled part, as fractions.
class Gauge : public ui::Node {
public:
    using Node::Node;
    float fill = 1.0f;
    float underlay = 1.0f;
    ui::Color back{0x2a, 0x12, 0x14, 255};
    ui::Color underlayColor{203, 203, 203, 255};
    float radius = 8.0f;
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;
};

// A soft round glow: concentric discs fading outwards (shadows under enemies, bursts of effects).
class Glow : public ui::Node {
public:
    using Node::Node;
    int32_t rings = 4;
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;
};

// A thin arc of a circle (the slash of an attack), `sweep` degrees from `startAngle`.
class Arc : public ui::Node {
public:
    using Node::Node;
    float startAngle = 200.0f;
    float sweep = 140.0f;
    float thickness = 14.0f;
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;
};

}  // namespace qb::presentation
