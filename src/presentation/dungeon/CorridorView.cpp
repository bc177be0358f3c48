#include "presentation/dungeon/CorridorView.h"

#include <algorithm>
#include <cmath>

#include "host/ui/ICanvas.h"
#include "presentation/dungeon/DungeonLayout.h"

namespace qb::presentation {

namespace L = dungeon_layout;
using ui::Color;
using ui::Vec2;

namespace {

Color Scaled(Color c, float f) {
    const auto m = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f)); };
    return {m(c.r), m(c.g), m(c.b), c.a};
}

ui::Quad Box(const ui::Affine& world, Vec2 c, float rx, float ry) {
    return ui::Quad{{world.Apply(c + Vec2{-rx, -ry}), world.Apply(c + Vec2{rx, -ry}), world.Apply(c + Vec2{rx, ry}),
                     world.Apply(c + Vec2{-rx, ry})}};
}

}  // namespace

// The torches drawn over the walls: a bracket, a flame of two tongues and a warm light around it.
class CorridorView::Torches final : public ui::Node {
public:
    using Node::Node;
    std::array<float, L::TORCHES.size()> strength{1, 1, 1, 1};
    std::array<float, L::TORCHES.size()> sway{0, 0, 0, 0};

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override {
        for (size_t i = 0; i < L::TORCHES.size(); ++i) {
            const Vec2 t = L::TORCHES[i];
            const float k = L::TORCH_SCALE[i];
            const float f = strength[i];
            {
                const ui::BlendScope add(canvas, ui::BlendMode::Additive);
                canvas.DrawSprite("glow-soft", Box(world, t + Vec2{0, -6 * k}, 120 * k, 120 * k),
                                  Color{255, 150, 70, static_cast<uint8_t>(110 * f)}.MultipliedAlpha(alpha));
                canvas.DrawSprite("glow-soft", Box(world, t + Vec2{0, -10 * k}, 34 * k, 40 * k),
                                  Color{255, 210, 130, static_cast<uint8_t>(200 * f)}.MultipliedAlpha(alpha));
            }
            // The bracket: a short iron arm and cup.
            canvas.FillQuad(ui::Quad{{world.Apply(t + Vec2{-3 * k, 4 * k}), world.Apply(t + Vec2{3 * k, 4 * k}),
                                      world.Apply(t + Vec2{2 * k, 40 * k}), world.Apply(t + Vec2{-2 * k, 40 * k})}},
                            Color{40, 30, 26, 255}.MultipliedAlpha(alpha));
            canvas.FillQuad(ui::Quad{{world.Apply(t + Vec2{-8 * k, 0}), world.Apply(t + Vec2{8 * k, 0}),
                                      world.Apply(t + Vec2{5 * k, 8 * k}), world.Apply(t + Vec2{-5 * k, 8 * k})}},
                            Color{70, 52, 40, 255}.MultipliedAlpha(alpha));
            // The flame: an outer tongue that sways and stretches, and a pale core.
            const float h = (20.0f + 6.0f * f) * k;
            const Vec2 tip = t + Vec2{sway[i] * 4 * k, -h};
            canvas.FillQuad(ui::Quad{{world.Apply(tip), world.Apply(t + Vec2{7 * k, -5 * k}), world.Apply(t + Vec2{0, 1 * k}),
                                      world.Apply(t + Vec2{-7 * k, -5 * k})}},
                            Color{255, 150, 60, 235}.MultipliedAlpha(alpha));
            const Vec2 core = t + Vec2{sway[i] * 2 * k, -h * 0.55f};
            canvas.FillQuad(ui::Quad{{world.Apply(core), world.Apply(t + Vec2{3.5f * k, -3 * k}), world.Apply(t + Vec2{0, 0}),
                                      world.Apply(t + Vec2{-3.5f * k, -3 * k})}},
                            Color{255, 240, 190, 255}.MultipliedAlpha(alpha));
        }
    }
};

CorridorView::CorridorView(std::string nodeName, std::function<float()> flickerDraw)
    : Node(std::move(nodeName)), draw(std::move(flickerDraw)) {
    anchor = {0, 0};
    pivot = {0, 0};
    position = {L::CORRIDOR.x, L::CORRIDOR.y};
    size = {L::CORRIDOR.w, L::CORRIDOR.h};
    const Vec2 box = size;
    const Vec2 v = L::VANISH, h = L::FAR_HALF;
    const float farL = v.x - h.x, farR = v.x + h.x, farT = v.y - h.y, farB = v.y + h.y;
    // The near edges lie beyond the view, so the surfaces meet the screen's edges as a real
    // corridor's would.
    const float nearL = -220, nearR = box.x + 220, nearT = -260, nearB = box.y + 40;
    const auto frac = [&](float x, float y) { return Vec2{x / box.x, y / box.y}; };
    struct Surface {
        const char* name;
        ui::Quad corners;  // far edge first
        const char* texture;
        float repeats;
    };
    const Surface list[] = {
        {"Floor", {{frac(farL, farB), frac(farR, farB), frac(nearR, nearB), frac(nearL, nearB)}}, "stone", 4.0f},
        {"Ceiling", {{frac(farR, farT), frac(farL, farT), frac(nearL, nearT), frac(nearR, nearT)}}, "stone", 4.0f},
        {"WallLeft", {{frac(farL, farT), frac(farL, farB), frac(nearL, nearB), frac(nearL, nearT)}}, "stone-wall", 4.0f},
        {"WallRight", {{frac(farR, farB), frac(farR, farT), frac(nearR, nearT), frac(nearR, nearB)}}, "stone-wall", 4.0f},
    };
    for (const Surface& s : list) {
        auto& plane = Create<ui::PerspectivePlane>(s.name);
        plane.anchor = {0, 0};
        plane.pivot = {0, 0};
        plane.size = box;
        plane.corners = s.corners;
        plane.texture = s.texture;
        plane.repeats = s.repeats;
        plane.depth = 5.0f;
        plane.rows = 10;
        surfaces.push_back(&plane);
    }
    torches = &Create<Torches>("Torches");
    torches->anchor = {0, 0};
    torches->pivot = {0, 0};
    torches->size = box;
    SetLight(L::LEVEL_LIGHT[0]);
}

void CorridorView::SetLight(Color value) {
    light = value;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        // The floor takes the most light, the ceiling the least.
        const float near = i == 0 ? 0.95f : i == 1 ? 0.55f : 0.8f;
        surfaces[i]->nearColor = Scaled(light, near);
        surfaces[i]->farColor = Scaled(light, 0.16f);
    }
}

void CorridorView::Flicker(float /*dt*/) {
    if (!draw) return;
    for (size_t i = 0; i < torches->strength.size(); ++i) {
        // A flame wanders: each step moves a little towards a new random strength.
        torches->strength[i] = std::clamp(torches->strength[i] * 0.7f + (0.85f + 0.15f * draw()) * 0.3f, 0.6f, 1.0f);
        torches->sway[i] = std::clamp(torches->sway[i] * 0.6f + 0.4f * draw(), -1.0f, 1.0f);
    }
}

void CorridorView::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    // The far end: darkness with a faint light of the level in it.
    const Vec2 v = L::VANISH, h = L::FAR_HALF;
    canvas.FillQuad(Box(world, v, h.x + 2, h.y + 2), Color{6, 6, 9, 255}.MultipliedAlpha(alpha));
    const ui::BlendScope add(canvas, ui::BlendMode::Additive);
    canvas.DrawSprite("glow-soft", Box(world, v + Vec2{0, 20}, h.x * 1.2f, h.y * 1.1f),
                      Scaled(light, 0.18f).MultipliedAlpha(alpha));
}

}  // namespace qb::presentation
