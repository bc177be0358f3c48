#pragma once

#include <array>
#include <functional>
#include <vector>

#include "host/ui/Node.h"

namespace qb::presentation {

// One surface of the corridor (the floor, the ceiling or a wall) in one-point perspective, drawn as
// upright strips: a row of the floor or the ceiling, or a column of a wall, lies at one depth, so it is
// one stretched line of the texture in one shade. Upright strips of one colour are what the software
// renderer copies fastest (no triangles to fill), and at two pixels they show no steps.
class CorridorSurface final : public ui::Node {
public:
    enum class Kind : int32_t { floor = 0, ceiling = 1, wallLeft = 2, wallRight = 3 };
    CorridorSurface(std::string nodeName, Kind surfaceKind) : Node(std::move(nodeName)), kind(surfaceKind) {}

    Kind kind;
    std::string texture = "stone";
    ui::Vec2 vanish;     // the vanishing point, in the node's units
    ui::Rect farRect;    // the far opening, in the node's units
    float repeats = 4.0f;  // texture repeats from the edge of the view to the far opening
    float scroll = 0.0f;   // in repeats; growing slides the stones towards the viewer
    float strip = 2.0f;    // the strips' width in the node's units
    ui::Color nearColor = ui::Color::White();
    ui::Color farColor{40, 40, 48, 255};

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;
};

// The corridor seen by the adventurer, in one-point perspective: floor, walls and ceiling of our stone
// texture lit by the level's light colour, a dark opening at the far end, and torches on the walls
// whose flames and light flicker on the cosmetic random source.
class CorridorView final : public ui::Node {
public:
    // `flickerDraw` gives uniform values in -1..1 from the cosmetic source (never the rules').
    CorridorView(std::string nodeName, std::function<float()> flickerDraw);

    // The light of the level: it tints the stone, near bright and far dim.
    void SetLight(ui::Color light);
    ui::Color Light() const;
    // The corridor surfaces whose texture slides towards the viewer while walking.
    const std::vector<CorridorSurface*>& Surfaces() const { return surfaces; }
    // The torches' flicker after dt more seconds (a step every `TORCH_FLICKER_STEP`); drawing only
    // reads it.
    void Flicker(float dt);

private:
    class FarEnd;
    class Torches;
    std::function<float()> draw;
    std::vector<CorridorSurface*> surfaces;
    ui::Node* stone = nullptr;
    FarEnd* farEnd = nullptr;
    Torches* torches = nullptr;
    float flickerWait = 0.0f;
};

}  // namespace qb::presentation
