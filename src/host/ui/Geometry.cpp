/*
 * Tests and bounds quads, and builds, combines and inverts 2D affine transforms.
 */
#include "host/ui/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qb::ui {

// Level edges alone are not enough: a quad turned by 180 degrees has them too, and the last two
// comparisons turn it away.
bool Quad::IsAxisAligned() const {
    constexpr float eps = 1e-4f;
    return std::fabs(p[0].y - p[1].y) < eps && std::fabs(p[2].y - p[3].y) < eps &&
           std::fabs(p[0].x - p[3].x) < eps && std::fabs(p[1].x - p[2].x) < eps && p[1].x >= p[0].x &&
           p[3].y >= p[0].y;
}

Rect Quad::Bounds() const {
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// With y pointing down, a positive angle turns clockwise: at 90 degrees (1, 0) goes to (0, 1).
Affine Affine::Rotate(float degrees) {
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(rad));
    const auto sn = static_cast<float>(std::sin(rad));
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

std::optional<Affine> Affine::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float id = 1.0f / det;
    // The shift is undone through the inverted matrix: scale 2 with tx 10 becomes scale 0.5 with
    // tx -5.
    return Affine{d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

Quad Affine::MapRect(Rect r) const {
    return Quad{{Apply({r.x, r.y}), Apply({r.x + r.w, r.y}), Apply({r.x + r.w, r.y + r.h}), Apply({r.x, r.y + r.h})}};
}

}  // namespace qb::ui
