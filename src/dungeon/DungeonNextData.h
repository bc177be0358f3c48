#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "dungeon/DungeonMoveType.h"
#include "dungeon/DungeonRestoreContext.h"
#include "dungeon/IDungeonEvent.h"
#include "rules/Defs.h"

namespace qb {

// The run's place in the dungeon and the rooms of the positions ahead. Row 0 holds the rooms of the
// next position to enter (the two doors), row 1 the position after, row 2 the one after that. Room j
// of a row leads to rooms j and j + 1 of the next, so choosing a door narrows every row.
class DungeonNextData {
public:
    using Rows = std::array<DungeonEventList, Defs::DUNGEON_SHOW_FUTURE>;

    const Rows& GetDungeonEvents() const { return dungeonEvents; }

    // The rows move forward (row 0 is dropped) and dungeonNext becomes row 2.
    void AddFutureDungeon(DungeonEventList dungeonNext);
    // Keeps in every row only the rooms still reachable through the chosen door. A value other than
    // left or right raises NotImplementedError and changes nothing.
    void OnMove(DungeonMoveType moveType);
    // In every row of more than one room, the leftmost room goes (the right door was chosen).
    void CutLeft();
    // In every row of more than one room, the rightmost room goes (the left door was chosen).
    void CutRight();

    // Members "dungeonEvents" (three lists of stored rooms), "dungeonID", "dungeonLevel" and
    // "dungeonPosition".
    nlohmann::json ToJson() const;
    // Checks what the stored value can be checked for alone: three rows of at most 2, 3 and 4 rooms of
    // the four kinds, and positions and indices that are not negative. Throws DataFileError naming
    // the member.
    static DungeonNextData FromJson(const nlohmann::json& j, const DungeonRestoreContext& context);

    Rows dungeonEvents;
    int32_t dungeonID = 0;
    int32_t dungeonLevel = 0;
    int32_t dungeonPosition = 0;
};

}  // namespace qb
