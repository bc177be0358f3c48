#pragma once

#include "dungeon/DungeonMoveType.h"
#include "dungeon/DungeonNextData.h"

namespace qb {

// The door plates of the rows ahead, as dungeon progression tells them what changed.
class IDungeonButtonUI {
public:
    virtual ~IDungeonButtonUI() = default;
    // All plates anew: a level begins or a run was loaded.
    virtual void Init(const DungeonNextData::Rows& rows) = 0;
    // After a move: the plates advance, narrow as the rows did, and row 2 is built from nextEvents.
    virtual void UpdateToNext(const DungeonEventList& nextEvents, DungeonMoveType moveType) = 0;
};

}  // namespace qb
