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
    // Each flame's strength before it is shown in steps (not drawn).
    std::array<float, L::TORCHES.size()> wander{1, 1, 1, 1};

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override {
        for (size_t i = 0; i < L::TORCHES.size(); ++i) {
            const Vec2 t = L::TORCHES[i];
            const float k = L::TORCH_SCALE[i];
            const float f = strength[i];
            {
                const ui::BlendScope add(canvas, ui::BlendMode::Additive);
                // The wide light only for the near torches: the far ones are small enough without it.
                if (k > 0.9f)
                    canvas.DrawSprite("glow-soft", Box(world, t + Vec2{0, -6}, 84, 84),
                                      Color{255, 150, 70, static_cast<uint8_t>(120 * f)}.MultipliedAlpha(alpha));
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

void CorridorSurface::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const Vec2 box = Size();
    const bool rows = kind == Kind::floor || kind == Kind::ceiling;
    // Screen distance from the vanishing point: the far opening's edge, and the view's edge.
    float farD = 0, nearD = 0;
    switch (kind) {
        case Kind::floor: farD = farRect.y + farRect.h - vanish.y; nearD = box.y - vanish.y; break;
        case Kind::ceiling: farD = vanish.y - farRect.y; nearD = vanish.y; break;
        case Kind::wallLeft: farD = vanish.x - farRect.x; nearD = vanish.x; break;
        case Kind::wallRight: farD = farRect.x + farRect.w - vanish.x; nearD = box.x - vanish.x; break;
    }
    if (farD <= 0 || nearD <= farD) return;
    // Depth grows as 1/d: the texture coordinate along the corridor, 0 at the view's edge.
    const float invFar = 1.0f / farD, invNear = 1.0f / nearD;
    const auto along = [&](float d) { return repeats * (1.0f / d - invNear) / (invFar - invNear); };
    std::vector<ui::Vertex> vertices;
    std::vector<int32_t> indices;
    const int32_t count = static_cast<int32_t>(std::ceil((nearD - farD) / strip));
    vertices.reserve(static_cast<size_t>(count) * 4);
    indices.reserve(static_cast<size_t>(count) * 6);
    constexpr float TEXELS = 256.0f;
    for (int32_t i = 0; i < count; ++i) {
        const float d0 = farD + strip * static_cast<float>(i);
        const float d1 = std::min(nearD, d0 + strip);
        const float dm = (d0 + d1) * 0.5f;
        const float t = along(dm);
        float v = std::fmod(t + scroll, 1.0f);
        if (v < 0) v += 1.0f;
        // One texel's line of the picture at this depth.
        const float v0 = std::floor(v * (TEXELS - 1)) / TEXELS, v1 = v0 + 1.0f / TEXELS;
        const float fade = std::clamp(t / repeats, 0.0f, 1.0f);  // 0 near, 1 far
        const auto mix = [fade](uint8_t n, uint8_t f) {
            return static_cast<uint8_t>(static_cast<float>(n) + (static_cast<float>(f) - static_cast<float>(n)) * fade);
        };
        const Color c = Color{mix(nearColor.r, farColor.r), mix(nearColor.g, farColor.g), mix(nearColor.b, farColor.b), 255}
                            .Modulated(color)
                            .MultipliedAlpha(alpha);
        // The strip's extent across: the surface's edges meet the vanishing point.
        const float k = dm / farD;
        Vec2 p0, p1;  // top-left and bottom-right of the strip
        ui::Vec2 uv0, uv1;
        if (rows) {
            const float halfW = (farRect.w * 0.5f) * k;
            const float cx = farRect.x + farRect.w * 0.5f;
            const float y0 = kind == Kind::floor ? vanish.y + d0 : vanish.y - d1;
            const float y1 = kind == Kind::floor ? vanish.y + d1 : vanish.y - d0;
            p0 = {cx - halfW, y0};
            p1 = {cx + halfW, y1};
            uv0 = {0.0f, v0};
            uv1 = {1.0f, v1};
        } else {
            const float top = vanish.y - (vanish.y - farRect.y) * k;
            const float bottom = vanish.y + (farRect.y + farRect.h - vanish.y) * k;
            const float x0 = kind == Kind::wallRight ? vanish.x + d0 : vanish.x - d1;
            const float x1 = kind == Kind::wallRight ? vanish.x + d1 : vanish.x - d0;
            p0 = {x0, top};
            p1 = {x1, bottom};
            // Along the corridor is across the picture; the courses of stones run along the wall.
            uv0 = {v0, 0.0f};
            uv1 = {v1, 1.0f};
        }
        const auto at = static_cast<int32_t>(vertices.size());
        vertices.push_back({world.Apply(p0), uv0, c});
        vertices.push_back({world.Apply({p1.x, p0.y}), {uv1.x, uv0.y}, c});
        vertices.push_back({world.Apply(p1), uv1, c});
        vertices.push_back({world.Apply({p0.x, p1.y}), {uv0.x, uv1.y}, c});
        for (const int32_t o : {0, 1, 2, 0, 2, 3}) indices.push_back(at + o);
    }
    canvas.DrawTriangles(texture, vertices, indices);
}

// The dark far end of the corridor with a faint light of the level in it: an opaque picture of its
// own (inside the stone's), so that while the stone around it slides its soft light's see-through
// pixels are not blended again every frame. It is placed on the opening; it draws in its own units.
class CorridorView::FarEnd final : public ui::Node {
public:
    using Node::Node;
    Color light = Color::White();

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override {
        const ui::Rect inside = world.MapRect(LocalRect()).Bounds();
        canvas.FillQuad(world.MapRect(LocalRect()), Color{6, 6, 9, 255}.MultipliedAlpha(alpha));
        // Over the near-black opening a light blended in is what one added would be; it stays inside.
        const Vec2 glow = L::VANISH + Vec2{0, 20} - position;
        canvas.PushClip(inside);
        canvas.DrawSprite("glow-soft", Box(world, glow, L::FAR_HALF.x * 1.2f, L::FAR_HALF.y * 1.1f),
                          Scaled(light, 0.18f).MultipliedAlpha(alpha));
        canvas.PopClip();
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
    // The stone (the far end, the floor, the ceiling and the walls) is one opaque picture: it changes
    // only while walking, so where the canvas keeps pictures the view behind an enemy or an effect is
    // laid down as one copy.
    stone = &Create<ui::Node>("Stone");
    stone->anchor = {0, 0};
    stone->pivot = {0, 0};
    stone->size = box;
    stone->drawsAsOneLayer = true;
    stone->layerIsOpaque = true;
    farEnd = &stone->Create<FarEnd>("FarEnd");
    farEnd->anchor = {0, 0};
    farEnd->pivot = {0, 0};
    farEnd->position = {v.x - h.x - 2, v.y - h.y - 2};
    farEnd->size = {2 * h.x + 4, 2 * h.y + 4};
    farEnd->drawsAsOneLayer = true;
    farEnd->layerIsOpaque = true;
    // The floor and the ceiling first: the walls' columns are drawn over their ends.
    const std::pair<const char*, CorridorSurface::Kind> list[] = {
        {"Floor", CorridorSurface::Kind::floor},
        {"Ceiling", CorridorSurface::Kind::ceiling},
        {"WallLeft", CorridorSurface::Kind::wallLeft},
        {"WallRight", CorridorSurface::Kind::wallRight},
    };
    for (const auto& [surfaceName, kind] : list) {
        auto& surface = stone->Create<CorridorSurface>(surfaceName, kind);
        surface.anchor = {0, 0};
        surface.pivot = {0, 0};
        surface.size = box;
        surface.vanish = v;
        surface.farRect = {v.x - h.x, v.y - h.y, h.x * 2, h.y * 2};
        // Columns of the walls are many short copies; three units wide they cost a third less.
        if (kind == CorridorSurface::Kind::wallLeft || kind == CorridorSurface::Kind::wallRight) surface.strip = 3.0f;
        surfaces.push_back(&surface);
    }
    torches = &Create<Torches>("Torches");
    torches->anchor = {0, 0};
    torches->pivot = {0, 0};
    torches->size = box;
    SetLight(L::LEVEL_LIGHT[0]);
}

ui::Color CorridorView::Light() const { return farEnd->light; }

void CorridorView::SetLight(Color light) {
    farEnd->light = light;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        // The floor takes the most light, the ceiling the least.
        const float near = i == 0 ? 0.95f : i == 1 ? 0.55f : 0.8f;
        surfaces[i]->nearColor = Scaled(light, near);
        surfaces[i]->farColor = Scaled(light, 0.16f);
    }
}

void CorridorView::Flicker(float dt) {
    if (!draw) return;
    flickerWait += dt;
    if (flickerWait < L::TORCH_FLICKER_STEP) return;
    flickerWait = std::fmod(flickerWait, L::TORCH_FLICKER_STEP);
    for (size_t i = 0; i < torches->strength.size(); ++i) {
        // A flame wanders: each step moves a good way towards a new random strength.
        float& wander = torches->wander[i];
        wander = std::clamp(wander * 0.4f + (0.85f + 0.15f * draw()) * 0.6f, 0.6f, 1.0f);
        // The light is shown in steps of 1/32: its glows come in a few shades, each tinted once.
        torches->strength[i] = std::round(wander * 32.0f) / 32.0f;
        torches->sway[i] = std::clamp(torches->sway[i] * 0.3f + 0.7f * draw(), -1.0f, 1.0f);
    }
}

}  // namespace qb::presentation
