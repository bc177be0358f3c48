/*
 * Draws a sprite over its node, or over the largest centred square inside it.
 */
#include "host/ui/Image.h"

#include <algorithm>

#include "host/ui/ICanvas.h"

namespace qb::ui {

void Image::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    if (sprite.empty()) return;
    Rect r = LocalRect();
    if (preserveAspect) {
        const float side = std::min(r.w, r.h);
        // A node of 200 by 100 gives a square of 100 at x 50.
        r = {(r.w - side) * 0.5f, (r.h - side) * 0.5f, side, side};
    }
    const BlendScope scope(canvas, blend);
    canvas.DrawSprite(sprite, world.MapRect(r), color.MultipliedAlpha(alpha));
}

}  // namespace qb::ui
