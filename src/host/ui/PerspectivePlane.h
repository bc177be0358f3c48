#pragma once

#include <string>
#include <vector>

#include "host/ui/ICanvas.h"
#include "host/ui/Node.h"

namespace qb::ui {

// A textured plane seen in perspective (the corridor's floor, walls and ceiling): a quad of four
// corners in the node's units, `corners.p[0..1]` its far edge and `p[2..3]` its near edge, the far
// edge `depth` times as far from the eye as the near one. The texture repeats `repeats` times from
// near to far and once across, shifted by `scroll` repeats (it moves `scrollSpeed` repeats a second
// towards the eye), lit from `nearColor` to `farColor`. Drawn as `rows` strips, each cut where the
// texture repeats, so that the picture foreshortens correctly.
class PerspectivePlane : public Node {
public:
    explicit PerspectivePlane(std::string nodeName = {}) : Node(std::move(nodeName)) { ticks = true; }

    std::string texture;
    Quad corners{{Vec2{0.3f, 0.0f}, Vec2{0.7f, 0.0f}, Vec2{1.0f, 1.0f}, Vec2{0.0f, 1.0f}}};  // 0..1 of the node
    float depth = 4.0f;
    float repeats = 3.0f;
    float scroll = 0.0f;
    float scrollSpeed = 0.0f;
    Color nearColor = Color::White();
    Color farColor{90, 90, 110, 255};
    int32_t rows = 24;
    BlendMode blend = BlendMode::Alpha;

    void DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const override;
    void Tick(float dt, const ErrorBoundary& boundary) override;
    bool IsMoving() const override { return scrollSpeed != 0.0f; }
};

struct PerspectiveMesh {
    std::vector<Vertex> vertices;
    std::vector<int32_t> indices;
};

// The triangles of a plane, in the units of `corners` (already placed), with texture v running from
// `scroll` at the near edge to `scroll + repeats` at the far one; every piece lies within one repeat.
PerspectiveMesh BuildPerspectiveMesh(const Quad& corners, float depth, float repeats, float scroll, int32_t rows,
                                     Color nearColor, Color farColor);

}  // namespace qb::ui
