/*
 * Draws the simple shapes of the interface out of filled quads alone, with no textures. Each
 * DrawSelf works in the node's own units from (0, 0) to Size(), passes its corners through the
 * world transform and fades its colours by the alpha it is given. The panel and the gauge are
 * stacks of rounded rectangles, so the order of their fills decides what shows; the glow and the
 * arc build their curves from short segments.
 */
#include "presentation/draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/ui/ICanvas.h"

namespace qb::presentation {

namespace {

constexpr int32_t CORNER_STRIPS = 4;

// Each corner is transformed by itself, clockwise from the top left, so the box also follows a
// rotated or scaled node.
ui::Quad Box(const ui::Affine& world, float x, float y, float w, float h) {
    return ui::Quad{{world.Apply({x, y}), world.Apply({x + w, y}), world.Apply({x + w, y + h}), world.Apply({x, y + h})}};
}

}  // namespace

void FillRoundedRect(ui::ICanvas& canvas, const ui::Affine& world, ui::Rect r, float radius, ui::Color color) {
    if (r.w <= 0.0f || r.h <= 0.0f || color.a == 0) return;
    // The radius is held to half the shorter side, so the bands above and below never overlap;
    // below half a unit, or negative, it gives a plain rectangle.
    const float rad = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    if (rad < 0.5f) {
        canvas.FillQuad(Box(world, r.x, r.y, r.w, r.h), color);
        return;
    }
    // The middle as one rectangle, the rounded bands above and below as upright strips, each set in
    // by the circle at its middle: no triangles, nothing drawn twice (a see-through colour stays even),
    // and upright fills are what the software renderer draws fastest.
    canvas.FillQuad(Box(world, r.x, r.y + rad, r.w, r.h - 2 * rad), color);
    const float step = rad / static_cast<float>(CORNER_STRIPS);
    for (int32_t i = 0; i < CORNER_STRIPS; ++i) {
        const float mid = (static_cast<float>(i) + 0.5f) * step;  // from the outer edge inwards
        const float dy = rad - mid;
        // The circle's half-width at this height is the root of rad² - dy². With rad 16 the step
        // is 4: the outermost strip has mid 2 and dy 14, so it is set in by about 8.25, and the
        // innermost, with dy 2, by about 0.13.
        const float inset = rad - std::sqrt(std::max(0.0f, rad * rad - dy * dy));
        const float w = r.w - 2 * inset;
        canvas.FillQuad(Box(world, r.x + inset, r.y + static_cast<float>(i) * step, w, step), color);
        canvas.FillQuad(Box(world, r.x + inset, r.y + r.h - static_cast<float>(i + 1) * step, w, step), color);
    }
}

void RoundedPanel::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    if (frameWidth > 0.0f) {
        FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius, frame.MultipliedAlpha(alpha));
        // The fill is opaque where the frame lies under it, so a see-through panel is not tinted by it.
        const ui::Color under = ui::Color{color.r, color.g, color.b, 255}.MultipliedAlpha(alpha * color.a / 255.0f);
        // The inner radius is smaller by the frame's width, which keeps both curves around one
        // centre and the frame equally thick at the corners: 16 with a frame of 2 gives 14.
        FillRoundedRect(canvas, world, {frameWidth, frameWidth, s.x - 2 * frameWidth, s.y - 2 * frameWidth},
                        radius - frameWidth, under);
    } else {
        FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius, color.MultipliedAlpha(alpha));
    }
}

void Gauge::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius, back.MultipliedAlpha(alpha));
    const float under = std::clamp(underlay, 0.0f, 1.0f) * s.x;
    const float part = std::clamp(fill, 0.0f, 1.0f) * s.x;
    // The underlay shows only where it reaches past the fill drawn over it. On a gauge 200 wide
    // with fill 0.5 and underlay 0.75 it spans 0 to 150 and the fill covers 0 to 100, leaving 100
    // to 150 visible.
    if (under > part) FillRoundedRect(canvas, world, {0, 0, under, s.y}, radius, underlayColor.MultipliedAlpha(alpha));
    if (part > 0.0f) {
        FillRoundedRect(canvas, world, {0, 0, part, s.y}, radius, color.MultipliedAlpha(alpha));
        // A lighter band along the top makes it read as a lit bar.
        const ui::Color shine{255, 255, 255, 40};
        // The band stays half a radius clear of both ends; when the filled part is no longer than
        // the radius its width is 0 and nothing is drawn.
        FillRoundedRect(canvas, world, {radius * 0.5f, 2.0f, std::max(0.0f, part - radius), s.y * 0.3f}, s.y * 0.15f,
                        shine.MultipliedAlpha(alpha));
    }
}

void Glow::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    const ui::Vec2 c{s.x * 0.5f, s.y * 0.5f};
    constexpr float PI = std::numbers::pi_v<float>;
    constexpr int32_t SEGMENTS = 20;
    for (int32_t ring = 0; ring < rings; ++ring) {
        // The discs shrink evenly, with 4 rings to 1, 0.75, 0.5 and 0.25 of the size. The centre
        // lies under all of them and the rim under one, which makes the fade.
        const float t = 1.0f - static_cast<float>(ring) / static_cast<float>(rings);
        const ui::Color ringColor = color.MultipliedAlpha(alpha / static_cast<float>(rings));
        for (int32_t i = 0; i < SEGMENTS; ++i) {
            const float a0 = 2.0f * PI * static_cast<float>(i) / SEGMENTS;
            const float a1 = 2.0f * PI * static_cast<float>(i + 1) / SEGMENTS;
            const ui::Vec2 p0{c.x + std::cos(a0) * c.x * t, c.y + std::sin(a0) * c.y * t};
            const ui::Vec2 p1{c.x + std::cos(a1) * c.x * t, c.y + std::sin(a1) * c.y * t};
            // A wedge of the disc: the last corner is repeated to make a triangle of the quad.
            canvas.FillQuad(ui::Quad{{world.Apply(c), world.Apply(p0), world.Apply(p1), world.Apply(p1)}}, ringColor);
        }
    }
}

void Arc::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    const ui::Vec2 c{s.x * 0.5f, s.y * 0.5f};
    // The smaller half-size keeps the arc a true circle in an oblong node; the thickness is taken
    // inwards from it.
    const float outer = std::min(c.x, c.y);
    constexpr int32_t SEGMENTS = 14;
    constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
    for (int32_t i = 0; i < SEGMENTS; ++i) {
        const float t0 = static_cast<float>(i) / SEGMENTS;
        const float t1 = static_cast<float>(i + 1) / SEGMENTS;
        // Thin at both ends, thickest in the middle: a blade's trail.
        const float w0 = thickness * std::sin(t0 * std::numbers::pi_v<float>);
        const float w1 = thickness * std::sin(t1 * std::numbers::pi_v<float>);
        // With y running down the screen, angles grow clockwise: the default 200 to 340 degrees
        // passes over the top, thickest at 270.
        const float a0 = (startAngle + sweep * t0) * DEG;
        const float a1 = (startAngle + sweep * t1) * DEG;
        const ui::Vec2 o0{c.x + std::cos(a0) * outer, c.y + std::sin(a0) * outer};
        const ui::Vec2 o1{c.x + std::cos(a1) * outer, c.y + std::sin(a1) * outer};
        const ui::Vec2 i1{c.x + std::cos(a1) * (outer - w1), c.y + std::sin(a1) * (outer - w1)};
        const ui::Vec2 i0{c.x + std::cos(a0) * (outer - w0), c.y + std::sin(a0) * (outer - w0)};
        canvas.FillQuad(ui::Quad{{world.Apply(o0), world.Apply(o1), world.Apply(i1), world.Apply(i0)}},
                        color.MultipliedAlpha(alpha));
    }
}

}  // namespace qb::presentation
