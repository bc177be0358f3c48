#include "dungeon/RoomCounter.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// A level of RoomNum 24 has 25 rooms, positions 0 to 24; the position counts the rooms entered.
TEST(RoomCounterTest, CountsTheRoomsEnteredOutOfRoomNumPlusOneAndNeverMore) {
    struct Case {
        int32_t position, roomNum, room, rooms;
    };
    for (const Case& c : {Case{0, 24, 0, 25},    // at the start, before the first door
                          Case{1, 24, 1, 25},    // in the first room
                          Case{24, 24, 24, 25},  // the room before the boss
                          Case{25, 24, 25, 25},  // in the boss room: the rules' position is RoomNum + 1
                          Case{26, 24, 25, 25},  // never beyond the last room
                          Case{-1, 24, 0, 25}, Case{3, 0, 1, 1}}) {
        const RoomCounter counter = RoomCounter::Of(c.position, c.roomNum);
        EXPECT_EQ(counter.room, c.room) << c.position << "/" << c.roomNum;
        EXPECT_EQ(counter.rooms, c.rooms) << c.position << "/" << c.roomNum;
    }
}

}  // namespace
}  // namespace qb
