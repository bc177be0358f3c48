/*
 * Turns a label's rich text into placed pieces and draws them, with shadow and outline copies
 * beneath. Drawing takes a stepped scale from the world transform, multiplies it by the canvas's
 * pixels per unit and asks for a layout at that density, which a small memo in the label often
 * already holds. The pieces stay in the node's own units until the world transform maps them to
 * the canvas.
 */
#include "host/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace qb::ui {

float TextScaleStep(const Affine& world) {
    constexpr float STEPS = 32.0f;
    const float s = std::min(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
    // The small addend keeps a scale that rounding left just under a step from losing that step:
    // 0.99999 gives 31.9997, which still floors to 32. A scale of 0.8 gives 25.6, so 25/32 =
    // 0.78125.
    return std::floor(s * STEPS + 1e-3f) / STEPS;
}

const TextLayout& Label::Layout(ITextEngine& engine, float ppu) const {
    const Vec2 box = Size();
    const auto same = [&](const Cache& c) { return c.ppu == ppu && c.box == box && c.text == text && c.style == style; };
    if (const auto it = std::ranges::find_if(cache, same); it != cache.end()) {
        // A hit moves to the back, so the front entry is the one unused for longest and the first
        // to be evicted.
        if (it + 1 != cache.end()) std::rotate(it, it + 1, cache.end());
        return cache.back().layout;
    }
    // Comparing with the last entry is enough: entries differ only in `ppu`, because a change of
    // text, style or box empties the memo here.
    if (!cache.empty() && (cache.back().text != text || cache.back().style != style || cache.back().box != box)) cache.clear();
    if (cache.size() >= KEPT_LAYOUTS) cache.erase(cache.begin());
    cache.push_back(Cache{text, style, box, ppu, LayoutText(ParseRichText(text), style, box, ppu, engine)});
    return cache.back().layout;
}

void Label::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    if (text.empty()) return;
    const float step = TextScaleStep(world);
    if (step <= 0.0f) return;
    const float ppu = canvas.PixelsPerUnit() * step;
    const TextLayout& layout = Layout(canvas.Text(), ppu);
    // The shadow and the outline are the same rasterized runs drawn first, offset, in their colours.
    std::vector<std::pair<Vec2, Color>> under;
    if (effect.shadow.a > 0) under.emplace_back(effect.offset, effect.shadow);
    if (effect.outline.a > 0 && effect.outlineWidth > 0.0f) {
        // The width is in physical pixels, so it is divided back into node units: 2 pixels at 0.5
        // pixels per unit are 4 units.
        const float w = effect.outlineWidth / ppu;
        const float d = w * 0.7071f;
        for (const Vec2 o : {Vec2{-w, 0}, Vec2{w, 0}, Vec2{0, -w}, Vec2{0, w}, Vec2{-d, -d}, Vec2{d, -d}, Vec2{-d, d}, Vec2{d, d}}) {
            under.emplace_back(o, effect.outline);
        }
    }
    for (const auto& [offset, look] : under) {
        const Color shown = look.MultipliedAlpha(alpha * static_cast<float>(color.a) / 255.0f);
        for (const PlacedPiece& piece : layout.pieces) {
            if (piece.spriteIndex >= 0) continue;
            const Rect r{piece.rect.x + offset.x, piece.rect.y + offset.y, piece.rect.w, piece.rect.h};
            canvas.DrawText(style.font, piece.pixelSize, piece.text, world.MapRect(r), shown);
        }
    }
    for (const PlacedPiece& piece : layout.pieces) {
        // A piece with its own colour takes only the label's alpha, not its tint.
        const Color own = piece.color ? piece.color->MultipliedAlpha(static_cast<float>(color.a) / 255.0f) : color;
        const Color shown = own.MultipliedAlpha(alpha);
        const Quad quad = world.MapRect(piece.rect);
        if (piece.spriteIndex >= 0) {
            const auto index = static_cast<size_t>(piece.spriteIndex);
            if (index < spriteSet.size()) canvas.DrawSprite(spriteSet[index], quad, shown);
        } else {
            canvas.DrawText(style.font, piece.pixelSize, piece.text, quad, shown);
        }
    }
}

}  // namespace qb::ui
