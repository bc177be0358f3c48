/*
 * These tests pin down how dungeon rooms are made from the level data and a random source whose
 * draws can be scripted. Create builds a row of rooms for one position, and CreateSingle builds
 * one room. A position belongs to a boss, to the informant or to a range whose frequencies decide
 * the kind of room. Scripted numbers are used up in the order the creater draws, so a test that
 * pushes values also fixes that order, and an added or moved draw shifts the meaning of the values
 * behind it. Missing or inconsistent data must end in an InputWrongException.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "dungeon/DungeonCreater.h"
#include "dungeon/DungeonFixtures.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using test::Boss;
using test::DungeonWorld;
using test::Range;

// The first three casts use pointers and give null when the type doesn't fit. The last one uses a
// reference and throws std::bad_cast, so a room of an unknown type fails the test instead of
// getting a wrong name.
std::string KindOf(const IDungeonEvent& room) {
    if (dynamic_cast<const DungeonEventEnemy*>(&room)) return "enemy";
    if (dynamic_cast<const DungeonEventShop*>(&room)) return "shop";
    if (dynamic_cast<const DungeonEventTreasure*>(&room)) return "treasure";
    const auto& random = dynamic_cast<const DungeonEventRandom&>(room);
    return std::string(Defs::ToString(random.GetRandomEventID()));
}

// This throws when the room holds no enemy. The enemy belongs to the room, so callers keep the
// room alive for as long as they use the reference.
const Enemy& EnemyOf(const IDungeonEvent& room) { return *dynamic_cast<const DungeonEventEnemy&>(room).GetEnemy(); }

class DungeonCreaterTest : public ::testing::Test {
protected:
    // The difficulty matters for the expected numbers: on normal some enemies are left out of the
    // draw, which changes the weights.
    void SetUp() override { world.StartRun(Defs::DIFFICULTY_TYPE::hard); }
    // Level 0 with one range over every position and no boss or informant in the way.
    void OneRange(int32_t rank, int32_t enemy, int32_t random, int32_t shop, int32_t treasure) {
        auto& level = world.Level(0);
        // RoomNum is the last valid position and not a count, so the range from 0 to RoomNum
        // covers the whole level.
        level.RoomParameters = {Range(0, level.RoomNum, rank, enemy, random, shop, treasure)};
        // Bosses take precedence over ranges, so they have to be removed for the range to decide
        // at every position.
        level.BossParameters = {};
        // Floor 99 is out of reach for the positions used in these tests, which keeps the
        // informant away.
        level.InfomationFloor = 99;
    }
    DungeonWorld world;
};

// The kind is decided by one draw from 0 to 99 against the running sums enemy, random, treasure, shop
// (treasure before shop, unlike the record's own order).
TEST_F(DungeonCreaterTest, TheKindDrawFallsIntoEnemyRandomTreasureAndShopInThisOrder) {
    // The arguments are rank, enemy, random, shop and treasure, so shop has 20 and treasure 10.
    // The running sums in draw order are 50, 70, 80 and 100: a draw of 70 is the first treasure
    // and 80 the first shop.
    OneRange(1, 50, 20, 20, 10);
    struct Case {
        int32_t a;
        const char* kind;
    };
    for (const Case c : {Case{0, "enemy"}, {49, "enemy"}, {50, "random"}, {69, "random"}, {70, "treasure"},
                         {79, "treasure"}, {80, "shop"}, {99, "shop"}}) {
        SCOPED_TRACE(c.a);
        world.random.Push({c.a});
        world.random.Seed(11);  // the room's contents, after the scripted kind draw
        const auto room = world.creater.CreateSingle(world.dungeonData, 0, 0, 1, 0, 0);
        const std::string kind = KindOf(*room);
        // An event room reports either Heal or Random, depending on a later unscripted draw, so
        // both are folded into one name. Any other event would fail the comparison.
        EXPECT_EQ(kind == "Heal" || kind == "Random" ? "random" : kind, c.kind);
        // The first draw must be the scripted one, with 100 as its upper bound. The history is
        // cleared after each case so that front() belongs to the current room.
        EXPECT_TRUE(world.random.History().front().scripted);
        EXPECT_EQ(world.random.History().front().b, 100);
        world.random.ClearHistory();
    }
}

TEST_F(DungeonCreaterTest, AKindWithNoShareIsNeverDrawn) {
    // With shop at 100 the running sums are 0, 0, 0 and 100. A draw of 0 must not count as below a
    // sum of 0, or the first kind would come up without having a share.
    OneRange(1, 0, 0, 100, 0);
    for (const int32_t a : {0, 50, 99}) {
        world.random.Push({a});
        world.random.Seed(2);
        EXPECT_EQ(KindOf(*world.creater.CreateSingle(world.dungeonData, 0, 0, 1, 0, 0)), "shop");
    }
}

// Checked before the draw: a range short of 100 fails whatever the draw would have been.
TEST_F(DungeonCreaterTest, FrequenciesShortOf100AreADataErrorBeforeAnyDraw) {
    // 50 + 20 + 10 + 10 makes 90. The scripted 0 would have been a valid enemy draw, so the
    // exception can come only from the sum, and the value left over shows that nothing was drawn.
    OneRange(1, 50, 20, 10, 10);
    world.random.Push({0});
    EXPECT_THROW(world.creater.CreateSingle(world.dungeonData, 0, 0, 1, 0, 0), InputWrongException);
    EXPECT_EQ(world.random.Remaining(), 1u);
}

TEST_F(DungeonCreaterTest, APositionNoRangeCoversIsADataError) {
    auto& level = world.Level(0);
    // The ranges include both ends, so 0 to 2 and 4 to RoomNum leave exactly position 3 uncovered.
    // Both the single room and the row must reject it.
    level.RoomParameters = {Range(0, 2, 1, 100, 0, 0, 0), Range(4, level.RoomNum, 1, 100, 0, 0, 0)};
    level.BossParameters = {};
    EXPECT_THROW(world.creater.CreateSingle(world.dungeonData, 0, 0, 3, 0, 0), InputWrongException);
    EXPECT_THROW(world.creater.Create(0, 0, 3, 2, 0), InputWrongException);
}

TEST_F(DungeonCreaterTest, TheFirstRangeThatCoversThePositionGivesItsRank) {
    auto& level = world.Level(0);
    // Both ranges cover position 3, so the order in the list decides: rank 2 comes before rank 5.
    level.RoomParameters = {Range(0, 3, 2, 0, 100, 0, 0), Range(3, level.RoomNum, 5, 0, 100, 0, 0)};
    level.BossParameters = {};
    // The 0 picks the event kind, which has the full share, and the 50 makes it a Random event and
    // not a rest.
    world.random.Push({0, 50});
    const auto room = world.creater.CreateSingle(world.dungeonData, 0, 0, 3, 0, 0);
    EXPECT_EQ(dynamic_cast<const DungeonEventRandom&>(*room).GetRank(), 2);
}

TEST_F(DungeonCreaterTest, ARowPastTheLevelsLastPositionIsEmptyAndDrawsNothing) {
    world.random.Strict();
    // RoomNum itself is still a valid position, so the first row past the end is RoomNum + 1.
    // Going past the end is a normal result, an empty row, and no data error.
    EXPECT_TRUE(world.creater.Create(0, 0, world.Level(0).RoomNum + 1, 4, 0).empty());
    EXPECT_TRUE(world.creater.Create(0, 0, world.Level(0).RoomNum + 7, 4, 0).empty());
    EXPECT_TRUE(world.random.History().empty());
}

TEST_F(DungeonCreaterTest, ALevelOrDungeonThatIsNotThereIsADataError) {
    // The first argument is the dungeon and the second the level: here the level is missing, and
    // in the next line the dungeon.
    EXPECT_THROW(world.creater.Create(0, 3, 0, 2, 0), InputWrongException);
    EXPECT_THROW(world.creater.Create(1, 0, 0, 2, 0), InputWrongException);
}

// A monster room draws its kind, then the enemy's rank, then the enemy, then the enemy's first attack.
TEST_F(DungeonCreaterTest, AMonsterRoomDrawsKindRankEnemyAndFirstAttackInThisOrder) {
    OneRange(2, 100, 0, 0, 0);
    // Rank 2 on hard: Goblin 10, RedSlime 10, Ork 5, Gargoyle 10, ThunderElemental 1, DragonPuppy 5.
    world.random.Push({0, 10, 25, 0});
    const auto room = world.creater.CreateSingle(world.dungeonData, 0, 0, 1, 0, 0);
    const Enemy& enemy = EnemyOf(*room);
    EXPECT_EQ(enemy.GetID(), static_cast<int32_t>(Defs::ENEMYS::Gargoyle));
    EXPECT_EQ(enemy.GetBaseRank(), 2);
    const auto& draws = world.random.History();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].b, 100);  // kind
    EXPECT_EQ(draws[1].b, 100);  // rank shift
    EXPECT_EQ(draws[2].b, 41);   // the enemies of rank 2 by weight
    EXPECT_EQ(world.random.Remaining(), 0u);
}

// On normal the enemies never drawn there are left out, so the same draw meets another enemy.
TEST_F(DungeonCreaterTest, OnNormalTheEnemyDrawLeavesOutTheEnemiesNeverDrawnThere) {
    world.StartRun(Defs::DIFFICULTY_TYPE::normal);
    OneRange(2, 100, 0, 0, 0);
    // The draws are the same as on hard, but the weights now add up to 31. The enemies before
    // ThunderElemental end at 25, so 25 falls on it and no longer on Gargoyle.
    world.random.Push({0, 10, 25, 0});
    const auto room = world.creater.CreateSingle(world.dungeonData, 0, 0, 1, 0, 0);
    const Enemy& enemy = EnemyOf(*room);
    EXPECT_EQ(enemy.GetID(), static_cast<int32_t>(Defs::ENEMYS::ThunderElemental));
    EXPECT_EQ(world.random.History()[2].b, 31);
}

// The rank shift may give a stronger enemy; it still remembers the range's rank.
TEST_F(DungeonCreaterTest, AStrongerEnemyKeepsTheRangesRankAsItsBase) {
    OneRange(2, 100, 0, 0, 0);
    // The second draw is the rank shift: 4 lifts the enemy to rank 3, where 10 in the tests above
    // kept it at 2.
    world.random.Push({0, 4, 0, 0});
    const auto room = world.creater.CreateSingle(world.dungeonData, 0, 0, 1, 0, 0);
    const Enemy& enemy = EnemyOf(*room);
    EXPECT_EQ(enemy.GetRank(), 3);
    EXPECT_EQ(enemy.GetBaseRank(), 2);
}

TEST_F(DungeonCreaterTest, AnEventRoomIsARestThreeTimesInTenAndKeepsTheRangesRank) {
    OneRange(4, 0, 100, 0, 0);
    struct Case {
        int32_t draw;
        Defs::RANDOM_EVENT_ID id;
    };
    for (const Case c : {Case{0, Defs::RANDOM_EVENT_ID::Heal}, {29, Defs::RANDOM_EVENT_ID::Heal},
                         {30, Defs::RANDOM_EVENT_ID::Random}, {99, Defs::RANDOM_EVENT_ID::Random}}) {
        SCOPED_TRACE(c.draw);
        // The 50 chooses the event kind, and the second draw chooses the event: 0 to 29 is a rest,
        // 30 to 99 a Random event. Nothing may be left over, so an event room takes exactly these
        // two draws.
        world.random.Push({50, c.draw});
        const auto made = world.creater.CreateSingle(world.dungeonData, 0, 0, 1, 0, 0);
        const auto& room = dynamic_cast<const DungeonEventRandom&>(*made);
        EXPECT_EQ(room.GetRandomEventID(), c.id);
        EXPECT_EQ(room.GetRank(), 4);
        EXPECT_EQ(world.random.Remaining(), 0u);
    }
}

TEST_F(DungeonCreaterTest, TreasuresOfferUpToThreeObjectsAndShopsUpToSix) {
    // The contents depend on unscripted draws, so only bounds are checked: at least one object,
    // and no more than three in a treasure or six in a shop.
    world.random.Seed(5);
    for (int32_t i = 0; i < 5; ++i) {
        const auto treasure = world.creater.CreateEventTreasure(2);
        EXPECT_GE(treasure->GetRewards().size(), 1u);
        EXPECT_LE(treasure->GetRewards().size(), 3u);
        const auto shop = world.creater.CreateEventShop(2);
        EXPECT_GE(shop->GetGoods().size(), 1u);
        EXPECT_LE(shop->GetGoods().size(), 6u);
    }
}

// A boss position holds only boss rooms, even where a range covers it, and all have the same boss.
TEST_F(DungeonCreaterTest, EveryRoomOfABossPositionIsTheSameBoss) {
    world.random.Seed(9);
    // Four rooms are asked for at position 4 with boss choice 1, which picks the second of its two
    // candidates.
    const auto row = world.creater.Create(0, 0, 4, 4, 1);
    ASSERT_EQ(row.size(), 4u);
    for (const auto& room : row) {
        EXPECT_EQ(EnemyOf(*room).GetID(), static_cast<int32_t>(Defs::ENEMYS::GateKeeper));
        EXPECT_EQ(EnemyOf(*room).GetBaseRank(), 1);
    }
}

TEST_F(DungeonCreaterTest, TheBossIsTheCandidateAtTheBossChoiceModuloTheirNumber) {
    struct Case {
        int32_t position;
        int32_t bossID;
        Defs::ENEMYS boss;
    };
    // Position 4: GiantSkellton, GateKeeper; position 8: Dragon, Goldrake, DeVDoolla.
    for (const Case c : {Case{4, 0, Defs::ENEMYS::GiantSkellton}, {4, 1, Defs::ENEMYS::GateKeeper},
                         {4, 2, Defs::ENEMYS::GiantSkellton}, {8, 0, Defs::ENEMYS::Dragon},
                         {8, 1, Defs::ENEMYS::Goldrake}, {8, 2, Defs::ENEMYS::DeVDoolla}}) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.bossID));
        world.random.Seed(1);
        const auto room = world.creater.CreateSingle(world.dungeonData, 0, 0, c.position, 0, c.bossID);
        EXPECT_EQ(EnemyOf(*room).GetID(), static_cast<int32_t>(c.boss));
    }
}

TEST_F(DungeonCreaterTest, ABossFloorWithoutCandidatesIsADataError) {
    // With no candidates the remainder would be taken by 0, which is undefined in C++, so the
    // empty list has to be rejected before the boss is picked.
    world.Level(0).BossParameters = {Boss(2, {})};
    world.random.Seed(1);
    EXPECT_THROW(world.creater.Create(0, 0, 2, 3, 0), InputWrongException);
}

// Only the second room from the left of the row as made is the informant.
TEST_F(DungeonCreaterTest, TheInformantIsOnlyTheSecondRoomOfItsFloor) {
    auto& level = world.Level(0);
    // Every range room is an enemy here, whatever is drawn, so a room of another kind can come
    // only from the informant rule.
    level.RoomParameters = {Range(0, level.RoomNum, 1, 100, 0, 0, 0)};
    level.InfomationFloor = 6;
    world.random.Seed(4);
    const auto row = world.creater.Create(0, 0, 6, 4, 0);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(KindOf(*row[0]), "enemy");
    EXPECT_EQ(KindOf(*row[1]), "Infomation");
    // The informant still takes the rank of the range that covers its floor.
    EXPECT_EQ(dynamic_cast<const DungeonEventRandom&>(*row[1]).GetRank(), 1);
    EXPECT_EQ(KindOf(*row[2]), "enemy");
    EXPECT_EQ(KindOf(*row[3]), "enemy");
    // A row of one room has no second room, so the informant doesn't appear even on its own floor.
    // The line after it checks that the second room of floor 5 stays an enemy.
    EXPECT_EQ(KindOf(*world.creater.Create(0, 0, 6, 1, 0)[0]), "enemy");
    EXPECT_EQ(KindOf(*world.creater.Create(0, 0, 5, 2, 0)[1]), "enemy");
}

}  // namespace
}  // namespace qb
