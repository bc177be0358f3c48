/*
 * Checks the three-row window of upcoming rooms: how it fills, how a chosen door narrows it, and
 * how it goes to JSON and back. AddFutureDungeon shifts the rows forward, OnMove cuts rooms off
 * one end of the rows, and ToJson and FromJson carry the contents across a save. Rooms and Labels
 * turn lists of numbers into rows and back, so the shifting and cutting tests compare plain
 * integers. The storing tests use a DungeonWorld for real shops, treasures and enemies, then
 * damage the stored JSON one place at a time and expect a DataFileError naming that place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/DungeonNextData.h"
#include "dungeon/DungeonFixtures.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using test::DungeonWorld;

// Rooms told apart by their rank, so a row reads as a list of numbers.
DungeonEventList Rooms(std::vector<int32_t> labels) {
    // The label is stored as the room's rank, which Labels reads back with GetRank.
    DungeonEventList row;
    for (const int32_t label : labels)
        row.push_back(std::make_shared<DungeonEventRandom>(Defs::RANDOM_EVENT_ID::Random, label));
    return row;
}

// Works only on rows made of DungeonEventRandom rooms: the cast to a reference throws
// std::bad_cast for another kind, which fails the test.
std::vector<int32_t> Labels(const DungeonEventList& row) {
    std::vector<int32_t> out;
    for (const auto& room : row) out.push_back(dynamic_cast<const DungeonEventRandom&>(*room).GetRank());
    return out;
}

// The rows of a level's start: 2, 3 and 4 rooms.
DungeonNextData StartRows() {
    // Three adds fill the three slots, so the row added first ends up at index 0. The labels run
    // from 1 to 9 without repeats, so one number tells both the row and the room.
    DungeonNextData data;
    data.AddFutureDungeon(Rooms({1, 2}));
    data.AddFutureDungeon(Rooms({3, 4, 5}));
    data.AddFutureDungeon(Rooms({6, 7, 8, 9}));
    return data;
}

TEST(DungeonNextDataTest, NewRowsMoveForwardAndTheFrontRowIsDropped) {
    // A new window already has its three rows, all empty, and an added row enters at the last
    // index. After one add the sizes are therefore 0, 0 and 2.
    DungeonNextData data;
    data.AddFutureDungeon(Rooms({1, 2}));
    EXPECT_TRUE(data.GetDungeonEvents()[0].empty());
    EXPECT_TRUE(data.GetDungeonEvents()[1].empty());
    EXPECT_THAT(Labels(data.GetDungeonEvents()[2]), ElementsAre(1, 2));

    // The window is full now, so a fourth add pushes out {1, 2} and moves the other two rows one
    // index down.
    data = StartRows();
    data.AddFutureDungeon(Rooms({10, 11, 12, 13}));
    EXPECT_THAT(Labels(data.GetDungeonEvents()[0]), ElementsAre(3, 4, 5));
    EXPECT_THAT(Labels(data.GetDungeonEvents()[1]), ElementsAre(6, 7, 8, 9));
    EXPECT_THAT(Labels(data.GetDungeonEvents()[2]), ElementsAre(10, 11, 12, 13));
}

// Room j leads to rooms j and j + 1 of the next row: what stays is what the chosen door reaches.
TEST(DungeonNextDataTest, ChoosingADoorKeepsOnlyTheRoomsItLeadsTo) {
    struct Case {
        DungeonMoveType move;
        std::vector<int32_t> row0, row1, row2;
    };
    // Going right keeps room 2, at index 1. That leads to indexes 1 and 2 of the next row, which
    // are 4 and 5, and those lead to indexes 1 to 3 of the last row, 7, 8 and 9. Each row thus
    // loses one room at its left end, and going left mirrors this.
    for (const Case& c : {Case{DungeonMoveType::right, {2}, {4, 5}, {7, 8, 9}},
                          Case{DungeonMoveType::left, {1}, {3, 4}, {6, 7, 8}}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.move));
        DungeonNextData data = StartRows();
        // OnMove only cuts: the front row stays in place with the chosen room in it until the next
        // AddFutureDungeon drops it.
        data.OnMove(c.move);
        EXPECT_EQ(Labels(data.GetDungeonEvents()[0]), c.row0);
        EXPECT_EQ(Labels(data.GetDungeonEvents()[1]), c.row1);
        EXPECT_EQ(Labels(data.GetDungeonEvents()[2]), c.row2);
    }
}

TEST(DungeonNextDataTest, EmptyAndOneRoomRowsAreNotCut) {
    DungeonNextData data;
    data.AddFutureDungeon(Rooms({1}));
    data.AddFutureDungeon(Rooms({2, 3}));
    data.AddFutureDungeon({});
    // CutLeft takes the first room of a row that has at least two, so {2, 3} becomes {3}, while
    // {1} and the empty row stay as they are.
    data.CutLeft();
    EXPECT_THAT(Labels(data.GetDungeonEvents()[0]), ElementsAre(1));
    EXPECT_THAT(Labels(data.GetDungeonEvents()[1]), ElementsAre(3));
    EXPECT_TRUE(data.GetDungeonEvents()[2].empty());
    // The middle row is down to one room by now, so a cut from the other side must leave it alone
    // too.
    data.CutRight();
    EXPECT_THAT(Labels(data.GetDungeonEvents()[0]), ElementsAre(1));
    EXPECT_THAT(Labels(data.GetDungeonEvents()[1]), ElementsAre(3));
}

TEST(DungeonNextDataTest, AMoveThatIsNeitherLeftNorRightIsRefusedAndCutsNothing) {
    DungeonNextData data = StartRows();
    // The value 2 is neither left nor right. The refusal has to come before any cut, so the rows
    // checked below are still whole.
    EXPECT_THROW(data.OnMove(static_cast<DungeonMoveType>(2)), NotImplementedError);
    EXPECT_THAT(Labels(data.GetDungeonEvents()[0]), ElementsAre(1, 2));
    EXPECT_THAT(Labels(data.GetDungeonEvents()[2]), ElementsAre(6, 7, 8, 9));
}

// Every kind of room with its contents comes back as it was stored.
TEST(DungeonNextDataTest, RoomsOfEveryKindComeBackWithTheirContents) {
    DungeonWorld world;
    // A fixed seed makes whatever the creater draws for these rooms the same on each run.
    world.random.Seed(7);
    DungeonNextData data;
    data.dungeonLevel = 1;
    data.dungeonPosition = 5;
    // This row ends at index 0 after the two adds below, where a loaded row may hold at most 2
    // rooms. The last row is left empty so that an empty row is stored and loaded as well.
    data.AddFutureDungeon({world.creater.CreateEventShop(2), world.creater.CreateEventTreasure(3)});
    data.AddFutureDungeon({std::make_shared<DungeonEventEnemy>(world.NewEnemy(Defs::ENEMYS::Ogre, 2)),
                           std::make_shared<DungeonEventRandom>(Defs::RANDOM_EVENT_ID::Heal, 4),
                           world.creater.CreateEventInfomation()});
    data.AddFutureDungeon({});

    const nlohmann::json stored = data.ToJson();
    const DungeonNextData loaded = DungeonNextData::FromJson(stored, world.Restore());
    // Saving the loaded data again shows that nothing stored was lost on the way in. It cannot
    // show a value that ToJson leaves out, so the checks below look into the rooms themselves.
    EXPECT_EQ(loaded.ToJson(), stored);
    EXPECT_EQ(loaded.dungeonLevel, 1);
    EXPECT_EQ(loaded.dungeonPosition, 5);

    const auto& shop = dynamic_cast<const DungeonEventShop&>(*loaded.GetDungeonEvents()[0][0]);
    const auto& storedShop = dynamic_cast<const DungeonEventShop&>(*data.GetDungeonEvents()[0][0]);
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(shop.GetGoods().size(), storedShop.GetGoods().size());
    for (size_t i = 0; i < shop.GetGoods().size(); ++i) {
        // The goods are reached through pointers, so typeid is applied to the object pointed at,
        // to compare the actual classes.
        EXPECT_EQ(typeid(*shop.GetGoods()[i]), typeid(*storedShop.GetGoods()[i]));
        EXPECT_EQ(shop.GetGoods()[i]->GetName(Defs::LANGUAGE::en), storedShop.GetGoods()[i]->GetName(Defs::LANGUAGE::en));
    }
    const auto& monster = dynamic_cast<const DungeonEventEnemy&>(*loaded.GetDungeonEvents()[1][0]);
    EXPECT_EQ(monster.GetEnemy()->GetID(), static_cast<int32_t>(Defs::ENEMYS::Ogre));
    EXPECT_EQ(monster.GetEnemy()->GetBaseRank(), 2);
    const auto& info = dynamic_cast<const DungeonEventRandom&>(*loaded.GetDungeonEvents()[1][2]);
    EXPECT_EQ(info.GetRandomEventID(), Defs::RANDOM_EVENT_ID::Infomation);
    EXPECT_EQ(info.GetRank(), 1);
}

// These names are the format of stored runs. Renaming one would make FromJson miss it in data
// stored earlier, as the case without dungeonLevel in the next test shows.
TEST(DungeonNextDataTest, StoredMembersKeepTheirNames) {
    DungeonNextData data = StartRows();
    data.dungeonLevel = 2;
    data.dungeonPosition = 3;
    const nlohmann::json stored = data.ToJson();
    EXPECT_EQ(stored.at("dungeonID"), 0);
    EXPECT_EQ(stored.at("dungeonLevel"), 2);
    EXPECT_EQ(stored.at("dungeonPosition"), 3);
    EXPECT_EQ(stored.at("dungeonEvents").size(), 3u);
    // Row 0, room 1 is the room labelled 2, hence rank 2. The kind is stored as the class name and
    // the event as its number.
    EXPECT_EQ(stored.at("dungeonEvents")[0][1],
              (nlohmann::json{{"kind", "DungeonEventRandom"}, {"RandomEventID", 1}, {"rank", 2}}));
}

// A damaged value is refused with the member that broke, down to the room of the row.
TEST(DungeonNextDataTest, DamagedStoredRowsAreRefusedWithTheRoomNamed) {
    DungeonWorld world;
    world.random.Seed(3);
    DungeonNextData data;
    // The patches below rely on this layout: an enemy at [0][0], a shop at [0][1], and rows 1 and
    // 2 empty. Row 0 is already full, so one more room breaks its limit.
    data.AddFutureDungeon({std::make_shared<DungeonEventEnemy>(world.NewEnemy(Defs::ENEMYS::Slime, 1)),
                           world.creater.CreateEventShop(1)});
    data.AddFutureDungeon({});
    data.AddFutureDungeon({});
    const nlohmann::json good = data.ToJson();

    struct Case {
        const char* patch;
        const char* message;
    };
    // Each patch is a JSON Patch that damages one place, and a path ending in "/-" appends to the
    // array. The messages nest from the outside in: an enemy ID of 99 is reported by the row and
    // room, then by the room's enemy member, then by the enemy's own ID.
    const Case cases[] = {
        {R"([{"op": "remove", "path": "/dungeonEvents/2"}])", "DungeonNextData.dungeonEvents: 2 rows, expected 3"},
        {R"([{"op": "add", "path": "/dungeonEvents/0/-", "value": {"kind": "DungeonEventRandom", "RandomEventID": 0, "rank": 1}}])",
         "DungeonNextData.dungeonEvents[0]: 3 rooms, expected at most 2"},
        {R"([{"op": "replace", "path": "/dungeonEvents/0/0/kind", "value": "DungeonEventSecret"}])",
         "DungeonNextData.dungeonEvents[0][0].kind: \"DungeonEventSecret\""},
        {R"([{"op": "replace", "path": "/dungeonEvents/0/0/enemy/ID", "value": 99}])",
         "DungeonNextData.dungeonEvents[0][0]: DungeonEventEnemy.enemy: Enemy.ID: 99 is outside EnemyData"},
        {R"([{"op": "replace", "path": "/dungeonEvents/0/1/goods/0/kind", "value": "StatusChange"}])",
         "DungeonEventShop.goods[0].kind: \"StatusChange\""},
        {R"([{"op": "replace", "path": "/dungeonEvents/1", "value": [{"kind": "DungeonEventRandom", "RandomEventID": 3, "rank": 1}]}])",
         "DungeonNextData.dungeonEvents[1][0]: DungeonEventRandom.RandomEventID: 3 is not a member"},
        {R"([{"op": "replace", "path": "/dungeonPosition", "value": -1}])",
         "DungeonNextData.dungeonPosition: -1, expected 0 or more"},
        {R"([{"op": "remove", "path": "/dungeonLevel"}])", "DungeonNextData.dungeonLevel: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch);
        // The patch is applied to a copy, so each case starts again from the undamaged JSON.
        const nlohmann::json damaged = good.patch(nlohmann::json::parse(c.patch));
        // Both the exception type and the text count: an error thrown by the JSON library itself
        // would not pass as a DataFileError.
        EXPECT_THAT([&] { DungeonNextData::FromJson(damaged, world.Restore()); },
                    ThrowsMessage<DataFileError>(HasSubstr(c.message)));
    }
}

}  // namespace
}  // namespace qb
