#pragma once

#include <array>
#include <functional>
#include <vector>

#include "host/ui/Node.h"
#include "host/ui/PerspectivePlane.h"

namespace qb::presentation {

// The corridor seen by the adventurer, in one-point perspective: floor, walls and ceiling of our stone
// texture lit by the level's light colour, a dark opening at the far end, and torches on the walls
// whose flames and light flicker on the cosmetic random source.
class CorridorView final : public ui::Node {
public:
    // `flickerDraw` gives uniform values in -1..1 from the cosmetic source (never the rules').
    CorridorView(std::string nodeName, std::function<float()> flickerDraw);

    // The light of the level: it tints the stone, near bright and far dim.
    void SetLight(ui::Color light);
    ui::Color Light() const { return light; }
    // The corridor surfaces whose texture slides towards the viewer while walking.
    const std::vector<ui::PerspectivePlane*>& Surfaces() const { return surfaces; }
    // The torches' flicker, one step (a frame); drawing only reads it.
    void Flicker(float dt);

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;

private:
    class Torches;
    std::function<float()> draw;
    std::vector<ui::PerspectivePlane*> surfaces;
    Torches* torches = nullptr;
    ui::Color light = ui::Color::White();
};

}  // namespace qb::presentation
