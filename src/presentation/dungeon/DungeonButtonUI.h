#pragma once

#include <array>
#include <memory>
#include <vector>

#include "dungeon/IDungeonButtonUI.h"
#include "host/ui/Node.h"
#include "presentation/dungeon/MoveButton.h"

namespace qb::presentation {

// The door plates of the three rows ahead, standing in the corridor: row 0 (the two doors) in front,
// large, bright and pressable with a small idle motion; rows 1 and 2 behind, smaller and fainter. Told
// by the dungeon's progression what changed, it narrows and advances its plates as the rows do.
class DungeonButtonUI final : public IDungeonButtonUI {
public:
    static constexpr int32_t ROWS = 3;

    // The plates are made under `parent`, whose origin is the centre of the front row.
    DungeonButtonUI(ui::Node& parent, const PlateServices& services);

    // Every plate anew; exactly three rows (otherwise InputWrongException, with nothing changed).
    void Init(const DungeonNextData::Rows& rows) override;
    void Init(const std::vector<DungeonEventList>& rows);
    // The front row's plates go; rows 1 and 2 move forward, each of more than one plate losing its
    // first (move right) or last (move left) plate, as the rows are cut; row 2 is made from nextEvents.
    void UpdateToNext(const DungeonEventList& nextEvents, DungeonMoveType moveType) override;

    // One plate per room, in the room order.
    std::vector<MoveButton*> CreateRow(const DungeonEventList& row);
    // A plate of the room's kind, from that kind's template (the informant has its own); a room of any
    // other kind is a NotImplementedError.
    MoveButton& CreateButton(std::shared_ptr<IDungeonEvent> room);

    // Plate x of xMax in row y, in the plates' units.
    static ui::Vec2 GetPostion(int32_t x, int32_t y, int32_t xMax);
    static float GetButtonAlpha(int32_t y);
    // Places, orders, fades and scales every plate; only the front row is pressable and moves.
    void UpdateUI();

    // Every plate's face again, in the language now set.
    void Relabel();

    // The idle motion of the front row, stepped by the screen's update. While `walking` the plates
    // stand upright (their sway's tilt eases back in after), so that they are drawn as upright fills
    // while the whole view moves.
    void Tick(float dt, bool walking = false);

    const std::array<std::vector<MoveButton*>, ROWS>& Buttons() const { return buttons; }
    ui::Node& Parent() { return parent; }

    // The scene's templates, one per kind of room.
    PlateTemplate buttonEventRandom;
    PlateTemplate buttonEventEnemy;
    PlateTemplate buttonEventTreasure;
    PlateTemplate buttonEventShop;
    PlateTemplate buttonEventInfo;

private:
    void DestroyAll();

    ui::Node& parent;
    const PlateServices& services;
    std::array<std::vector<MoveButton*>, ROWS> buttons;
    float idleTime = 0.0f;
    float tilt = 1.0f;  // how much of the sway's tilt is shown: 0 while walking, 1 at rest
    int32_t made = 0;
};

}  // namespace qb::presentation
