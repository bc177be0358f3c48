#pragma once

#include <cstdint>

namespace qb {

// Dungeon progression, as the return to walking consults it.
class IDungeonComponent {
public:
    virtual ~IDungeonComponent() = default;
    // The position has passed the level's last room.
    virtual bool CheckLevelCleared() const = 0;
    // The next step of the level-clear sequence; true when the change of level has begun.
    virtual bool GoNextLevel() = 0;
    // The adventurer has just finished a boss room inside the level: a continue checkpoint.
    virtual bool IsSaveTimingForContinue() const = 0;
    virtual int32_t DungeonLevel() const = 0;
    // The number of rooms entered on this level.
    virtual int32_t DungeonPosition() const = 0;
};

}  // namespace qb
