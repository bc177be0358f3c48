#pragma once

namespace qb {

// Dungeon progression, as the end of a battle asks it.
class IDungeonClearQuery {
public:
    virtual ~IDungeonClearQuery() = default;
    // The fight just ended was the run's final room.
    virtual bool isGameClearedOnEvent() const = 0;
};

}  // namespace qb
