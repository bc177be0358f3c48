#include "host/ui/PerspectivePlane.h"

#include <algorithm>
#include <cmath>

namespace qb::ui {
namespace {

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

Color LerpColor(Color a, Color b, float t) {
    const auto mix = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

PerspectiveMesh BuildPerspectiveMesh(const Quad& corners, float depth, float repeats, float scroll, int32_t rows,
                                     Color nearColor, Color farColor) {
    PerspectiveMesh mesh;
    depth = std::max(depth, 1e-3f);
    rows = std::max(rows, 1);
    // s runs on screen from the near edge (0) to the far one (1); the texture's v follows 1/z, which
    // is linear on screen: v(s) = v0 + repeats * (s / depth) / ((1 - s) + s / depth).
    const auto vAt = [&](float s) { return repeats * (s / depth) / ((1.0f - s) + s / depth); };
    const auto sAt = [&](float v) {
        const float f = v / repeats;  // 0..1 of the way in distance
        return f / (f + (1.0f - f) / depth);
    };
    std::vector<float> cuts;
    for (int32_t i = 0; i <= rows; ++i) cuts.push_back(static_cast<float>(i) / static_cast<float>(rows));
    // Cut where the texture repeats, so that no piece crosses from one repeat into the next.
    if (repeats > 0.0f) {
        for (float k = std::floor(scroll) + 1.0f; k < scroll + repeats; k += 1.0f) cuts.push_back(sAt(k - scroll));
    }
    std::ranges::sort(cuts);
    const auto [first, last] = std::ranges::unique(cuts, [](float a, float b) { return std::abs(a - b) < 1e-6f; });
    cuts.erase(first, last);
    const Vec2 nearLeft = corners.p[3], nearRight = corners.p[2], farLeft = corners.p[0], farRight = corners.p[1];
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float s0 = cuts[i], s1 = cuts[i + 1];
        const float v0 = scroll + vAt(s0), v1 = scroll + vAt(s1);
        const float base = std::floor((v0 + v1) * 0.5f);
        // Texture rows go up the picture as they go away: v = 1 at the near edge of a repeat.
        const float t0 = 1.0f - std::clamp(v0 - base, 0.0f, 1.0f);
        const float t1 = 1.0f - std::clamp(v1 - base, 0.0f, 1.0f);
        const auto at = static_cast<int32_t>(mesh.vertices.size());
        mesh.vertices.push_back({Lerp(nearLeft, farLeft, s0), {0.0f, t0}, LerpColor(nearColor, farColor, s0)});
        mesh.vertices.push_back({Lerp(nearRight, farRight, s0), {1.0f, t0}, LerpColor(nearColor, farColor, s0)});
        mesh.vertices.push_back({Lerp(nearRight, farRight, s1), {1.0f, t1}, LerpColor(nearColor, farColor, s1)});
        mesh.vertices.push_back({Lerp(nearLeft, farLeft, s1), {0.0f, t1}, LerpColor(nearColor, farColor, s1)});
        for (const int32_t k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(at + k);
    }
    return mesh;
}

void PerspectivePlane::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    const Vec2 box = Size();
    Quad placed;
    for (size_t i = 0; i < 4; ++i) placed.p[i] = world.Apply(corners.p[i] * box);
    PerspectiveMesh mesh = BuildPerspectiveMesh(placed, depth, repeats, scroll, rows, nearColor.Modulated(color),
                                                farColor.Modulated(color));
    for (Vertex& v : mesh.vertices) v.color = v.color.MultipliedAlpha(alpha);
    const BlendScope scope(canvas, blend);
    canvas.DrawTriangles(texture, mesh.vertices, mesh.indices);
}

void PerspectivePlane::Tick(float dt, const ErrorBoundary& /*boundary*/) {
    scroll += scrollSpeed * dt;
    if (scroll > 1024.0f || scroll < -1024.0f) scroll = std::fmod(scroll, 1.0f);
}

}  // namespace qb::ui
