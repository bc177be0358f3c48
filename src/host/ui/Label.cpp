#include "host/ui/Label.h"

namespace qb::ui {

const TextLayout& Label::Layout(ITextEngine& engine, float ppu) const {
    const Vec2 box = Size();
    if (!cache || cache->text != text || cache->style != style || cache->box != box || cache->ppu != ppu) {
        cache = Cache{text, style, box, ppu, LayoutText(ParseRichText(text), style, box, ppu, engine)};
    }
    return cache->layout;
}

void Label::DrawSelf(ICanvas& canvas, const Affine& world, float alpha) const {
    if (text.empty()) return;
    const TextLayout& layout = Layout(canvas.Text(), canvas.PixelsPerUnit());
    for (const PlacedPiece& piece : layout.pieces) {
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
