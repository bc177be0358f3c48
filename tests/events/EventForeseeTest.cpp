/*
 * Checks the informant event: its choice shows the data of the boss waiting at the level's end,
 * marks the boss as known and returns the game to walking. The boss lookup depends on the
 * dungeon's level and boss choice, so both are set before the event is shown. The last test calls
 * the lookup directly to see it reject unusable level data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/ChoiceBossInfo.h"
#include "events/EventFixtures.h"
#include "events/EventForesee.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using Defs::ENEMYS;
using ::testing::ElementsAre;

// The lord of the level, never a mid-boss, by the level's boss choice.
TEST(EventForeseeTest, TheInformantNamesTheBossAtTheLevelsEnd) {
    struct Case { int32_t level, bossID; ENEMYS boss; };
    for (const Case& c : {Case{0, 0, ENEMYS::Hydra}, Case{0, 1, ENEMYS::Dragon}, Case{0, 2, ENEMYS::Hydra},
                          Case{1, 2, ENEMYS::Shenlong}, Case{1, 4, ENEMYS::DeathWurm}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.bossID));
        test::EventWorld world;
        world.dungeon.level = c.level;
        world.dungeon.bossID = c.bossID;
        world.Show<EventForesee>(1);
        EXPECT_EQ(world.window.Content().eventTitle, "Informant");
        EXPECT_EQ(world.Button(0).choiceTitle, "Listen attentively");
        EXPECT_EQ(world.Button(0).choiceDesc, "Get information on the boss.");
        ASSERT_TRUE(world.Push(0));
        ASSERT_EQ(world.info.shown.size(), 1u);
        // Compares addresses, so the view must receive the catalogue's own record and not a copy
        // with equal contents.
        EXPECT_EQ(world.info.shown[0], &world.enemyData.At(c.boss));
        EXPECT_THAT(world.game.calls, ElementsAre("event", "move"));
    }
}

// The automatic save is made in the return to walking, so the flag must already be there.
TEST(EventForeseeTest, TheBossIsKnownBeforeTheGameReturnsToWalking) {
    test::EventWorld world;
    bool knownAtMove = false;
    // Samples the flag inside the move call itself; looking only after the press could not tell
    // which of the two came first.
    world.game.onMove = [&] { knownAtMove = world.player().HasEventFlag(Defs::EVENT_FLAG::know_boss_info); };
    world.Show<EventForesee>(1);
    ASSERT_TRUE(world.Push(0));
    EXPECT_TRUE(knownAtMove);
    EXPECT_THAT(world.player().GetEventFlags(), ElementsAre(Defs::EVENT_FLAG::know_boss_info));
}

TEST(EventForeseeTest, ALevelWithoutABossAtItsEndIsADataError) {
    test::EventWorld world;
    world.dungeonData.DungeonParameterList[0].LevelParameters[0].BossParameters[1].Position = 7;
    EXPECT_THROW(ChoiceBossInfo::FindLevelBoss(world.dungeonData, world.dungeon), InputWrongException);
    // Replaces the failing position 7, so that the second throw comes from the empty candidate
    // list instead.
    world.dungeonData.DungeonParameterList[0].LevelParameters[0].BossParameters[1].Position = 8;
    world.dungeonData.DungeonParameterList[0].LevelParameters[0].BossParameters[1].EnemyCandidate.clear();
    EXPECT_THROW(ChoiceBossInfo::FindLevelBoss(world.dungeonData, world.dungeon), InputWrongException);
}

}  // namespace
}  // namespace qb
