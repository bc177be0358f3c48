#pragma once

#include <cstdint>

namespace qb {

// The tips schedule (TipsChecker), at the moments the game state machine reaches.
class ITipsCheckerComponent {
public:
    virtual ~ITipsCheckerComponent() = default;
    // The main scene starts and is not a continue.
    virtual void TipsCheckGameStart() = 0;
    // Every return to walking between rooms, with the current level and the rooms entered.
    virtual void TipsCheckDungeon(int32_t dungeonLevel, int32_t dungeonPosition) = 0;
    // The continue file has just been written at a checkpoint.
    virtual void NotifyContinue() = 0;
};

}  // namespace qb
