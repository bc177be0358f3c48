#pragma once

#include <algorithm>
#include <cstdint>

namespace qb {

// The room counter shown with the level's name ("12/25"). A level's positions run from 0 to its
// RoomNum, so it has RoomNum + 1 rooms; the position counts the rooms entered so far, which is the
// number of the room being played while in one. Past the last room (the level is cleared and the next
// not yet begun) the counter stays on the last, so it never reads more rooms than the level has.
struct RoomCounter {
    int32_t room = 0;
    int32_t rooms = 1;

    static constexpr RoomCounter Of(int32_t dungeonPosition, int32_t roomNum) {
        const int32_t total = std::max(roomNum, 0) + 1;
        return {std::clamp(dungeonPosition, 0, total), total};
    }
};

}  // namespace qb
