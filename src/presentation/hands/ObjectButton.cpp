/*
 * Presents one offered object as a button: the constructor lays out the child nodes from the
 * window's Look, and SetData fills them from the object and language. Rarity is stored in
 * rareFrame at that moment, and drawing relies on that stored value.
 */
#include "presentation/hands/ObjectButton.h"

#include "host/ui/Image.h"
#include "player/PlayerObj.h"
#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"
#include "presentation/shared/SpriteManager.h"

namespace qb::presentation {

ObjectButton::ObjectButton(std::string nodeName, std::string action, const Look& look)
    : HandButton(std::move(nodeName), std::move(action)) {
    radius = 18.0f;
    fill = {0x2f, 0x3a, 0x58, 255};
    border = {0x56, 0x64, 0x8a, 255};
    growth = 1.04f;
    // The badge reaches 4 units past the kind icon on each side, hence 8 more in width and height;
    // it is created first, ahead of the icon that sits on it.
    auto& badge = Place(Create<RoundedPanel>("KindBadge"),
                               {look.kindIcon.x - 4, look.kindIcon.y - 4, look.kindIcon.w + 8, look.kindIcon.h + 8});
    badge.color = {0x0b, 0x0d, 0x14, 200};
    badge.frame = {0, 0, 0, 0};
    badge.radius = 10;
    kindIcon = &Place(Create<ui::Image>("KindIcon"), look.kindIcon);
    kindIcon->color = theme::TEXT_DIM;
    objIcon = &Place(Create<ui::Image>("ObjIcon"), look.objIcon);
    name = &AddHandLabel(*this, "ObjName", look.name, look.nameSize, theme::TEXT);
    rareStar = &AddHandLabel(*this, "RareStar", {0, 4, 0, 36}, 30, theme::GOLD);
    // Anchor and pivot are both at the top right, so the star stays 8 units in from the right edge
    // whatever the button's width.
    rareStar->anchor = {1, 0};
    rareStar->pivot = {1, 0};
    rareStar->position = {-8, 6};
    rareStar->size = {40, 36};
    rareStar->style.font = "main";
    rareStar->text = "★";
    rareStar->visible = false;
}

// The object must not be null, as it is read at once.
void ObjectButton::SetData(std::shared_ptr<PlayerObj> obj, Defs::LANGUAGE language) {
    playerObj = std::move(obj);
    kindIcon->sprite = SpriteManager::GetItemTypeSprite(*playerObj);
    const std::string sprite = playerObj->GetSprite();
    objIcon->sprite = sprite;
    objIcon->visible = !sprite.empty();
    rareFrame = playerObj->GetRarity() == Defs::RARITY::Rare;
    rareStar->visible = rareFrame;
    // Both cases are written out so that a button reused for a common object loses the gold frame.
    border = rareFrame ? theme::GOLD : ui::Color{0x56, 0x64, 0x8a, 255};
    borderWidth = rareFrame ? 4.0f : 2.0f;
    name->text = playerObj->GetName(language);
}

void ObjectButton::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    // The opaque plate goes first, or it would cover the gold lines.
    HandButton::DrawSelf(canvas, world, alpha);
    if (!rareFrame) return;
    // The rare frame: a second, inner gold line.
    const ui::Vec2 s = Size();
    const ui::Color line = theme::GOLD.WithAlpha(0.35f).MultipliedAlpha(alpha);
    FillRoundedRect(canvas, world, {7, 7, s.x - 14, 3}, 1, line);
    // On a button 300 high this line spans 290 to 293, leaving the same 7 units to the edge as the
    // top one.
    FillRoundedRect(canvas, world, {7, s.y - 10, s.x - 14, 3}, 1, line);
}

}  // namespace qb::presentation
