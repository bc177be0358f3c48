/*
 * Draws a picture cut in nine. The node leaves the cutting to the canvas, while the free function
 * builds an indexed mesh of such a cut.
 */
#include "host/ui/NineSlice.h"

#include <algorithm>

namespace qb::ui {

void NineSliceImage::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    if (sprite.empty()) return;
    const BlendScope scope(canvas, blend);
    canvas.DrawNineSlice(sprite, world.MapRect(LocalRect()), slice, border.value_or(slice), color.MultipliedAlpha(alpha));
}

void NineSliceMesh(const Rect& rect, const Insets& border, const Insets& sliceUv, std::vector<Vertex>& vertices,
                   std::vector<int32_t>& indices) {
    Insets b = border;
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, so the middle column has
    // no width. The texture cuts stay as they are, so a corner is squeezed, not cropped.
    const float kx = b.left + b.right > rect.w && b.left + b.right > 0.0f ? rect.w / (b.left + b.right) : 1.0f;
    const float ky = b.top + b.bottom > rect.h && b.top + b.bottom > 0.0f ? rect.h / (b.top + b.bottom) : 1.0f;
    b.left *= kx;
    b.right *= kx;
    b.top *= ky;
    b.bottom *= ky;
    const float xs[4] = {rect.x, rect.x + b.left, rect.x + rect.w - b.right, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + b.top, rect.y + rect.h - b.bottom, rect.y + rect.h};
    const float us[4] = {0.0f, sliceUv.left, 1.0f - sliceUv.right, 1.0f};
    const float vs[4] = {0.0f, sliceUv.top, 1.0f - sliceUv.bottom, 1.0f};
    vertices.clear();
    indices.clear();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) vertices.push_back({{xs[col], ys[row]}, {us[col], vs[row]}, Color::White()});
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int32_t i = row * 4 + col;
            // Two triangles for each cell; a row has 4 vertices, so `i + 4` lies just below `i`.
            // The last cell has i = 10 and uses 10, 11, 15 and 10, 15, 14.
            for (const int32_t k : {i, i + 1, i + 5, i, i + 5, i + 4}) indices.push_back(k);
        }
    }
}

}  // namespace qb::ui
