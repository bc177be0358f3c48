/*
 * Builds round shapes as outlines of points in a node's own units and fills them as triangles
 * around a centre. Both public functions skip empty or fully transparent shapes, then pass their
 * outline to FillFan, which maps it through the world transform and draws one quad for each
 * outline edge.
 */
#include "host/ui/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/ui/ICanvas.h"

namespace qb::ui {

namespace {

// A convex outline filled as a fan of triangles about its centre (each a quad with two corners alike).
void FillFan(ICanvas& canvas, const Affine& world, Vec2 centre, const std::vector<Vec2>& outline, Color color) {
    const Vec2 c = world.Apply(centre);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = world.Apply(outline[i]);
        // The remainder closes the shape: after the last point comes point 0 again.
        const Vec2 b = world.Apply(outline[(i + 1) % outline.size()]);
        canvas.FillQuad(Quad{{c, a, b, b}}, color);
    }
}

}  // namespace

void FillDisc(ICanvas& canvas, const Affine& world, Vec2 centre, float radius, Color color, int32_t segments) {
    if (radius <= 0.0f || color.a == 0) return;
    // Fewer than six segments are raised to six, so a zero or negative count cannot divide by zero
    // below.
    segments = std::max(segments, 6);
    std::vector<Vec2> outline;
    outline.reserve(static_cast<size_t>(segments));
    for (int32_t i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        outline.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    FillFan(canvas, world, centre, outline, color);
}

void FillRoundedRect(ICanvas& canvas, const Affine& world, const Rect& rect, float radius, Color color,
                     int32_t segmentsPerCorner) {
    if (rect.w <= 0.0f || rect.h <= 0.0f || color.a == 0) return;
    // Half the shorter side is the limit, where two arcs meet: a 100 by 20 rectangle asked for
    // radius 30 gets 10, a pill shape.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (radius <= 0.0f) {
        canvas.FillQuad(world.MapRect(rect), color);
        return;
    }
    segmentsPerCorner = std::max(segmentsPerCorner, 1);
    // Corner centres clockwise from the top right, each arc a quarter turn (y points down).
    const Vec2 corners[4] = {{rect.x + rect.w - radius, rect.y + radius},
                             {rect.x + rect.w - radius, rect.y + rect.h - radius},
                             {rect.x + radius, rect.y + rect.h - radius},
                             {rect.x + radius, rect.y + radius}};
    std::vector<Vec2> outline;
    for (int32_t k = 0; k < 4; ++k) {
        const float start = -std::numbers::pi_v<float> * 0.5f + std::numbers::pi_v<float> * 0.5f * static_cast<float>(k);
        // Both ends of the arc are included, so the straight sides arise between one corner's last
        // point and the next one's first. Six segments give 7 points a corner, 28 in all.
        for (int32_t i = 0; i <= segmentsPerCorner; ++i) {
            const float angle = start + std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) / static_cast<float>(segmentsPerCorner);
            outline.push_back({corners[k].x + radius * std::cos(angle), corners[k].y + radius * std::sin(angle)});
        }
    }
    FillFan(canvas, world, {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, outline, color);
}

}  // namespace qb::ui
