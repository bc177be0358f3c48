#include "presentation/shared/SpriteManager.h"
#include "presentation/dungeon/MoveButton.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>

#include "battle/Enemy.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "play/PlayText.h"
#include "presentation/Theme.h"
#include "presentation/draw/Shapes.h"
#include "presentation/dungeon/DungeonLayout.h"
#include "presentation/dungeon/PlateCover.h"
#include "presentation/shared/NameLines.h"
#include "presentation/text/Localized.h"
#include "rules/NotImplementedError.h"
#include "text/GameString.h"
#include "text/TextTable.h"
#include "host/ui/Utf8.h"

namespace qb::presentation {

namespace L = dungeon_layout;

namespace {

ui::Color Lit(ui::Color c, int32_t by) {
    return {static_cast<uint8_t>(std::clamp(c.r + by, 0, 255)), static_cast<uint8_t>(std::clamp(c.g + by, 0, 255)),
            static_cast<uint8_t>(std::clamp(c.b + by, 0, 255)), c.a};
}

Defs::LANGUAGE LanguageOf(const PlateServices& s) { return s.language ? s.language() : Defs::LANGUAGE::en; }

const char* FontOf(Defs::LANGUAGE language) { return FontSetter::FontFor(language); }

}  // namespace

MoveButton::MoveButton(std::string nodeName, const PlateTemplate& look, const PlateServices& plateServices)
    : ActionButton(std::move(nodeName), std::string()), services(plateServices), templateName(look.name) {
    anchor = {0, 0};
    pivot = {0.5f, 0.5f};
    size = L::PLATE_SIZE;
    plate = look.body;
    platePressed = Lit(look.body, 22);
    frame = look.frame;
    radius = L::PLATE_RADIUS;
    // Drawn in pieces where plates in front hide it, it leaves out the parts outside each piece.
    cullsChildren = true;
    Text().visible = false;
    if (!look.icon.empty()) {
        Icon().visible = true;
        Icon().sprite = look.icon;
        Icon().color = look.iconColor;
        Icon().anchor = {0.5f, 0.0f};
        Icon().pivot = {0.5f, 0.0f};
        Icon().position = {0, 14};
        Icon().size = {L::PLATE_ICON, L::PLATE_ICON};
    }
    click.Connect([this] { OnPush(); });
    SetActive(false);
}

void MoveButton::SetMoveType(int32_t index) {
    switch (index) {
        case 0: moveType = DungeonMoveType::left; break;
        case 1: moveType = DungeonMoveType::right; break;
        default: throw NotImplementedError("a door plate of index " + std::to_string(index) + " in the front row");
    }
    actionId = index == 0 ? "door:left" : "door:right";
}

void MoveButton::SetActive(bool value) {
    active = value;
    inputEnabled = value;
    if (!value) {
        actionId.clear();
        moveType.reset();
    }
}

void MoveButton::OnPush() {
    if (!active || !moveType) return;
    if (!services.allowMove || !services.allowMove()) return;
    if (services.enter) services.enter(*moveType);
}

ui::Label& MoveButton::AddText(const std::string& nodeName, ui::Rect r, float textSize, ui::Color c) {
    auto& l = Create<ui::Label>(nodeName);
    l.anchor = {0, 0};
    l.pivot = {0, 0};
    l.position = {r.x, r.y};
    l.size = {r.w, r.h};
    l.style.size = textSize;
    l.style.wrap = false;
    l.style.shrinkToFit = true;
    // The back row is drawn at 0.8 of the front's size: nothing comes out below the smallest text.
    l.style.minSize = theme::TEXT_MIN / (L::PLATE_UNITS * 0.8f);
    l.style.font = FontOf(LanguageOf(services));
    l.color = c;
    l.effect.shadow = {0, 0, 0, 170};
    return l;
}

ui::Image& MoveButton::AddIcon(const std::string& nodeName, const std::string& sprite, ui::Rect r, ui::Color c) {
    auto& i = Create<ui::Image>(nodeName, sprite);
    i.anchor = {0, 0};
    i.pivot = {0, 0};
    i.position = {r.x, r.y};
    i.size = {r.w, r.h};
    i.color = c;
    return i;
}

void MoveButton::SetCovers(const std::vector<MoveButton*>& front) {
    covers.clear();
    for (MoveButton* b : front) covers.emplace_back(b);
}

std::vector<ui::Rect> MoveButton::CoverRects() const {
    const ui::Vec2 s = Size();
    // A hair inside the edges: the edge's soft pixels and the front plates' sway show what is behind.
    constexpr float HAIR = 2.0f;
    const float r = radius;
    const float step = r * 0.29f;  // where a round corner's arc crosses its diagonal
    const ui::Affine world = WorldTransform();
    std::vector<ui::Rect> out;
    for (const ui::Rect& local : {ui::Rect{HAIR, r, s.x - 2 * HAIR, s.y - 2 * r}, ui::Rect{r, HAIR, s.x - 2 * r, s.y - 2 * HAIR},
                                  ui::Rect{step + HAIR, step + HAIR, s.x - 2 * (step + HAIR), s.y - 2 * (step + HAIR)}})
        out.push_back(world.MapRect(local).Bounds());
    return out;
}

std::optional<std::vector<ui::Rect>> MoveButton::DrawRegions(const ui::ICanvas& canvas, const ui::Affine& world) const {
    if (covers.empty()) return std::nullopt;
    ui::Rect area = world.MapRect(LocalRect()).Bounds();
    // Room for what a plate draws past its edge (the shadows of its texts).
    constexpr float MARGIN = 4.0f;
    area = {area.x - MARGIN, area.y - MARGIN, area.w + 2 * MARGIN, area.h + 2 * MARGIN};
    std::vector<ui::Rect> holes;
    for (const ui::NodeRef& ref : covers) {
        const auto* front = static_cast<const MoveButton*>(ref.Get());
        if (!front || !front->IsVisibleInTree()) continue;
        for (const ui::Rect& r : front->CoverRects())
            if (r.x < area.x + area.w && area.x < r.x + r.w && r.y < area.y + area.h && area.y < r.y + r.h) holes.push_back(r);
    }
    if (holes.empty()) return std::nullopt;
    return UncoveredRegions(area, holes, canvas.PixelsPerUnit());
}

float MoveButton::MinTextSize(float canvasScale) {
    // A label is laid out at its scale in the world in steps of 1/32, rounded down.
    const float step = std::floor(canvasScale * 32.0f + 1e-3f) / 32.0f;
    return theme::TEXT_MIN / std::max(step, 1.0f / 32.0f);
}

void MoveButton::DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const {
    const ui::Vec2 s = Size();
    const ui::Color body = IsPressed() ? platePressed : plate;
    const bool behind = drawsAsOneLayer;  // a faint plate of a row behind
    if (behind && alpha < 0.99f) {
        // Faded part by part (the canvas keeps no layers): the face drawn through its frame would
        // muddle it, so it is one card whose frame only tints its edge.
        const ui::Color edge = rareFrameColor.a > 0 ? rareFrameColor : frame;
        const auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * 3 + b) / 4); };
        const ui::Color tinted{mix(body.r, edge.r), mix(body.g, edge.g), mix(body.b, edge.b), 255};
        FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius, tinted.MultipliedAlpha(alpha));
        return;
    }
    // A card: its shadow on the floor, the gold frame of a rare monster, the frame, the body lit from
    // above (the corridor's light falls from the ceiling). A plate behind, drawn as one picture of its
    // own rectangle, has neither shadow nor anything outside it: its frame is the gold one.
    if (!behind) {
        FillRoundedRect(canvas, world, {6, 10, s.x - 4, s.y - 2}, radius, ui::Color{0, 0, 0, 120}.MultipliedAlpha(alpha));
        if (rareFrameColor.a > 0)
            FillRoundedRect(canvas, world, {-5, -5, s.x + 10, s.y + 10}, radius + 5, rareFrameColor.MultipliedAlpha(alpha));
    }
    const ui::Color edge = behind && rareFrameColor.a > 0 ? rareFrameColor : frame;
    FillRoundedRect(canvas, world, {0, 0, s.x, s.y}, radius, edge.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, {3, 3, s.x - 6, s.y - 6}, radius - 3, body.MultipliedAlpha(alpha));
    FillRoundedRect(canvas, world, {7, 6, s.x - 14, s.y * 0.42f}, radius - 5, Lit(body, 12).MultipliedAlpha(alpha));
}

// ---------------------------------------------------------------- the monster

std::string MoveButtonEnemyUI::NameLines(const std::string& name, Defs::LANGUAGE language, float minSize, float width) {
    return presentation::NameLines(name, language, minSize, L::PLATE_NAME, width);
}

MoveButtonEnemyUI::MoveButtonEnemyUI(std::string nodeName, const PlateTemplate& look, const PlateServices& plateServices)
    : MoveButton(std::move(nodeName), look, plateServices) {
    Icon().visible = false;
    // The name across the top (what the rows behind show of the plate); below it the monster's
    // picture, its numbers beside it and its rank at the right.
    nameText = &AddText("Name", L::PLATE_NAME_BOX, L::PLATE_NAME, theme::TEXT);
    picture = &AddIcon("EnemyPicture", "", {8, 80, 60, 60}, ui::Color::White());
    const float x0 = 74, iconSide = 22, line = 24, top = 76;
    const auto stat = [&](const char* iconName, const char* sprite, ui::Color c, const char* valueName, int32_t i, float w) {
        const float y = top + line * static_cast<float>(i);
        AddIcon(iconName, sprite, {x0, y + 1, iconSide, iconSide}, c);
        ui::Label& value = AddText(valueName, {x0 + 26, y - 3, w, line + 6}, L::PLATE_STAT, theme::TEXT);
        value.style.horizontal = ui::HorizontalAlign::Left;
        return &value;
    };
    hpValue = stat("HPIcon", "heart-beats", theme::HP, "HP", 0, L::PLATE_SIZE.x - x0 - 32);
    atkValue = stat("ATKIcon", "crossed-swords", theme::TEXT_DIM, "ATK", 1, 40);
    defValue = stat("DEFIcon", "shield", theme::TEXT_DIM, "DEF", 2, 40);
    // The rank beside the attack and defence, and the mark of a rank above the base rank after it.
    rankValue = &AddText("Rank", {138, 98, 24, 48}, 28, theme::TEXT);
    rankValue->style.horizontal = ui::HorizontalAlign::Center;
    rankMark = &AddIcon("RankMark", "upgrade", {150, 108, 22, 22}, theme::LIGHT_RED);
    rankMark->visible = false;
}

void MoveButtonEnemyUI::SetData(std::shared_ptr<IDungeonEvent> room) {
    dungeonEvent = std::move(room);
    const auto* e = dynamic_cast<const DungeonEventEnemy*>(dungeonEvent.get());
    if (!e || !e->GetEnemy()) return;
    const Enemy& enemy = *e->GetEnemy();
    nameLanguage = LanguageOf(services);
    name = enemy.GetName(nameLanguage);
    nameText->style.font = FontOf(nameLanguage);
    FitToRow(rowScale > 0.0f ? rowScale : L::PLATE_UNITS * (1.0f - 2 * L::ROW_SHRINK));
    hpValue->text = std::to_string(enemy.GetHPMax());
    atkValue->text = std::to_string(enemy.GetBasicAtk());
    defValue->text = std::to_string(enemy.GetBasicDef());
    rankValue->text = std::to_string(enemy.GetRank());
    picture->sprite = enemy.GetSprite();
    picture->color = SpriteManager::EnemyHue(enemy.GetSprite());
    stronger = enemy.GetRank() > enemy.GetBaseRank();
    const ui::Color mark = stronger ? theme::LIGHT_RED : theme::TEXT;
    nameText->color = mark;
    rankValue->color = mark;
    rankMark->visible = stronger;  // never by colour alone
    // The mark stands after the rank.
    rankValue->position.x = stronger ? 128 : 138;
    if (stronger) plate = L::PLATE_ENEMY_STRONGER;
    platePressed = Lit(plate, 22);
    rareFrame = enemy.GetRarity() == Defs::RARITY::Rare || enemy.GetRarity() == Defs::RARITY::Special;
    rareFrameColor = rareFrame ? L::RARE_FRAME : ui::Color{0, 0, 0, 0};
}

void MoveButtonEnemyUI::FitToRow(float canvasScale) {
    rowScale = canvasScale;
    const float minSize = MinTextSize(canvasScale);
    nameText->style.minSize = minSize;
    nameText->style.wrap = nameLanguage == Defs::LANGUAGE::en;
    nameText->text = NameLines(name, nameLanguage, minSize, nameText->size.x);
}

// ---------------------------------------------------------------- the event rooms

MoveButtonRandomUI::MoveButtonRandomUI(std::string nodeName, const PlateTemplate& look, const PlateServices& plateServices)
    : MoveButton(std::move(nodeName), look, plateServices) {
    text = &AddText("Text", {8, 84, L::PLATE_SIZE.x - 16, 54}, L::PLATE_WORD, theme::TEXT);
}

void MoveButtonRandomUI::SetData(std::shared_ptr<IDungeonEvent> room) {
    dungeonEvent = std::move(room);
    const auto* r = dynamic_cast<const DungeonEventRandom*>(dungeonEvent.get());
    if (!r || !services.gameString) return;
    const Defs::LANGUAGE language = LanguageOf(services);
    text->style.font = FontOf(language);
    switch (r->GetRandomEventID()) {
        case Defs::RANDOM_EVENT_ID::Infomation: text->text = services.gameString->RANDOM_EVENT_NAME_INFO(); break;
        case Defs::RANDOM_EVENT_ID::Random: text->text = services.gameString->RANDOM_EVENT_NAME_RANDOM(); break;
        case Defs::RANDOM_EVENT_ID::Heal:
            text->text = services.gameString->RANDOM_EVENT_NAME_HEAL();
            // A rest has the look of a campfire among the event rooms.
            Icon().sprite = "campfire";
            Icon().color = theme::FIRE;
            plate = L::PLATE_REST;
            platePressed = Lit(plate, 22);
            frame = L::PLATE_REST_FRAME;
            break;
    }
}

// ---------------------------------------------------------------- the shop and the treasure

MoveButtonShopUI::MoveButtonShopUI(std::string nodeName, const PlateTemplate& look, const PlateServices& plateServices)
    : MoveButton(std::move(nodeName), look, plateServices) {
    text = &AddText("Text", {8, 84, L::PLATE_SIZE.x - 16, 54}, L::PLATE_WORD, theme::GOLD);
}

void MoveButtonShopUI::SetData(std::shared_ptr<IDungeonEvent> room) {
    dungeonEvent = std::move(room);
    const Defs::LANGUAGE language = LanguageOf(services);
    text->style.font = FontOf(language);
    text->text = services.playTable ? services.playTable->Get(static_cast<int32_t>(play::PlayText::TextID::RoomShop), language)
                                    : std::string(language == Defs::LANGUAGE::en ? "Shop" : "店");
}

MoveButtonTreasureUI::MoveButtonTreasureUI(std::string nodeName, const PlateTemplate& look, const PlateServices& plateServices)
    : MoveButton(std::move(nodeName), look, plateServices) {
    text = &AddText("Text", {8, 84, L::PLATE_SIZE.x - 16, 54}, L::PLATE_WORD, theme::GOLD);
}

void MoveButtonTreasureUI::SetData(std::shared_ptr<IDungeonEvent> room) {
    dungeonEvent = std::move(room);
    const Defs::LANGUAGE language = LanguageOf(services);
    text->style.font = FontOf(language);
    text->text = services.playTable
                     ? services.playTable->Get(static_cast<int32_t>(play::PlayText::TextID::RoomTreasure), language)
                     : std::string(language == Defs::LANGUAGE::en ? "Treasure" : "宝箱");
}

}  // namespace qb::presentation
