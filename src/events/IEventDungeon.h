#pragma once

#include <cstdint>

namespace qb {

// Where the adventurer stands, as DungeonManager tells it.
class IEventDungeon {
public:
    virtual ~IEventDungeon() = default;
    virtual int32_t DungeonID() const = 0;
    virtual int32_t DungeonLevel() const = 0;
    // The number of rooms entered on this level; during a room's event, the room's position + 1.
    virtual int32_t DungeonPosition() const = 0;
    // The boss choice made when the level began.
    virtual int32_t BossID() const = 0;
};

}  // namespace qb
