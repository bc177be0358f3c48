#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/DungeonMoveType.h"
#include "dungeon/IDungeonEvent.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "presentation/main/ActionButton.h"
#include "rules/Defs.h"

namespace qb {
class GameManager;
class GameString;
class TextTable;
}  // namespace qb

namespace qb::presentation {

// What a plate reads to fill its face and to know whether it may be pressed.
struct PlateServices {
    const GameString* gameString = nullptr;  // the words of the event rooms
    const TextTable* playTable = nullptr;    // the words of the shop and the treasure
    std::function<Defs::LANGUAGE()> language;
    // The rules' answer to "may the doors be used now" (GameManager::IsAllowMoveButton).
    std::function<bool()> allowMove;
    // Enters the room behind the door as the play action `door:left` / `door:right` does: the relics'
    // walking heal, the room's event, the dungeon one position on. The rules do all of it.
    std::function<void(DungeonMoveType)> enter;
};

// The look a plate is made from: one per kind of room (the scene's templates).
struct PlateTemplate {
    std::string name;  // buttonEventEnemy, buttonEventRandom, buttonEventInfo, buttonEventShop, buttonEventTreasure
    ui::Color body;
    ui::Color frame;
    std::string icon;
    ui::Color iconColor = ui::Color::White();
};

// A door plate: a card standing in the corridor that shows what its room holds. Only the plates of
// the front row are pressable; they carry the play action of their door, so the autoplay and the
// tests find them. A press enters the room only while the rules allow moves.
class MoveButton : public ActionButton {
public:
    MoveButton(std::string nodeName, const PlateTemplate& look, const PlateServices& services);

    // Shows the room and keeps it.
    virtual void SetData(std::shared_ptr<IDungeonEvent> room) = 0;
    const std::shared_ptr<IDungeonEvent>& Room() const { return dungeonEvent; }
    const std::string& TemplateName() const { return templateName; }

    // 0: the left door, 1: the right; any other index is a NotImplementedError.
    void SetMoveType(int32_t index);
    std::optional<DungeonMoveType> MoveType() const { return moveType; }
    // Pressable and gently moving (the front row) or neither.
    void SetActive(bool value);
    bool IsActive() const { return active; }
    // A faint plate (a row behind) is faded as one picture where the canvas can: its words do not show
    // its face through them.
    void SetAlpha(float alpha) {
        opacity = alpha;
        drawsAsOneLayer = alpha < 0.99f;
    }

    // The press: nothing unless moves are allowed now.
    void OnPush();

    // The idle motion of a front plate: its lift this frame (set by the screen's update).
    float idlePhase = 0.0f;

    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override;

    // The plates standing in front of this one: where they stand, nothing of this plate is drawn (a
    // faint plate in front shows the corridor through it, not the plate behind).
    void SetCovers(const std::vector<MoveButton*>& front);
    // What this plate hides of the plates behind it, on the canvas: all of it, but for the round
    // corners, which an opaque plate leaves to be drawn over and a faint one cuts in a step.
    std::vector<ui::Rect> CoverRects() const;
    std::optional<std::vector<ui::Rect>> DrawRegions(const ui::ICanvas& canvas, const ui::Affine& world) const override;

    // The plate stands at `canvasScale` canvas units a unit of its own (its row's): its texts are laid
    // out so that none comes out below the smallest type there.
    virtual void FitToRow(float canvasScale) { (void)canvasScale; }
    // The smallest size of a text of the plate at that scale.
    static float MinTextSize(float canvasScale);

protected:
    ui::Label& AddText(const std::string& nodeName, ui::Rect r, float size, ui::Color c);
    ui::Image& AddIcon(const std::string& nodeName, const std::string& sprite, ui::Rect r, ui::Color c);

    std::shared_ptr<IDungeonEvent> dungeonEvent;
    const PlateServices& services;
    std::string templateName;
    ui::Color rareFrameColor{0, 0, 0, 0};  // drawn around the plate when set

private:
    std::optional<DungeonMoveType> moveType;
    bool active = false;
    std::vector<ui::NodeRef> covers;
};

// A monster or boss: its name in the current language, maximum HP, ATK, DEF and rank. Above its
// base rank the name and rank turn light red on a grey plate with a mark beside the rank; rare and
// special monsters have the gold frame.
class MoveButtonEnemyUI final : public MoveButton {
public:
    MoveButtonEnemyUI(std::string nodeName, const PlateTemplate& look, const PlateServices& services);
    void SetData(std::shared_ptr<IDungeonEvent> room) override;
    void FitToRow(float canvasScale) override;

    // The name as the plate sets it in a box `width` wide at no less than `minSize`, up to the plate's
    // name size (presentation::NameLines).
    static std::string NameLines(const std::string& name, Defs::LANGUAGE language, float minSize, float width);

    ui::Label* nameText = nullptr;
    ui::Label* hpValue = nullptr;
    ui::Label* atkValue = nullptr;
    ui::Label* defValue = nullptr;
    ui::Label* rankValue = nullptr;
    ui::Image* rankMark = nullptr;  // the mark of a rank above the base rank
    ui::Image* picture = nullptr;
    bool rareFrame = false;
    bool stronger = false;  // the rank is above the base rank

private:
    std::string name;  // in the language it was set in
    Defs::LANGUAGE nameLanguage = Defs::LANGUAGE::en;
    float rowScale = 0.0f;
};

// A rest, an event room or the informant, by the room's RandomEventID.
class MoveButtonRandomUI final : public MoveButton {
public:
    MoveButtonRandomUI(std::string nodeName, const PlateTemplate& look, const PlateServices& services);
    void SetData(std::shared_ptr<IDungeonEvent> room) override;
    ui::Label* text = nullptr;
};

// A shop: "店" / "Shop".
class MoveButtonShopUI final : public MoveButton {
public:
    MoveButtonShopUI(std::string nodeName, const PlateTemplate& look, const PlateServices& services);
    void SetData(std::shared_ptr<IDungeonEvent> room) override;
    ui::Label* text = nullptr;
};

// A treasure chest: "宝箱" / "Treasure".
class MoveButtonTreasureUI final : public MoveButton {
public:
    MoveButtonTreasureUI(std::string nodeName, const PlateTemplate& look, const PlateServices& services);
    void SetData(std::shared_ptr<IDungeonEvent> room) override;
    ui::Label* text = nullptr;
};

}  // namespace qb::presentation
