/*
 * Plays a short battle through BattlePlayerSource, which hands the battle the Player held by a
 * PlayerManager instead of a test double. The world from BattleWorld.h lends its collaborators,
 * but its own battle and driver stay unused: the test builds a second BattleManager around the
 * real player.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "battle/BattlePlayerSource.h"
#include "player/PlayerManager.h"

namespace qb {
namespace {

using Defs::ATTACKS;
using test::MakeEnemyRecord;

// A battle fought by the run's real adventurer, as the player manager holds it.
TEST(BattlePlayerSourceTest, TheRealPlayerFightsWithItsSkillSlotsAndReportsTheDamageItTakes) {
    test::RecordingStatistics statistics;
    PlayerManager players(statistics);
    BattlePlayerSource source(players);
    Player& player = players.GetPlayer();
    player.characterStatus.SetData(30, 12, 1);

    test::BattleWorld w;
    SkillParameter& record = w.GiveSkill(2, 200, 3);
    player.GetPlayerSkills().Add(std::make_shared<Skill>(record, w.maniac));

    // The added skill lands in slot 0 although its ID is 2, and the free slot 1 holds an invalid
    // skill, not a null pointer.
    ASSERT_EQ(source.GetPlayerSkills().size(), 4u);
    EXPECT_EQ(source.GetPlayerSkills()[0]->GetID(), 2);
    EXPECT_FALSE(source.GetPlayerSkills()[1]->IsValid());
    EXPECT_EQ(&source.GetPlayer(), &player);

    BattleManager battle{BattleManager::Collaborators{source, w.presentation, w.outcome, w.dungeon, w.random, w.maniac,
                                                      w.language, w.texts, &statistics, &w.trophies, &w.tips}};
    // The world's constructor attached the presentation to its own battle, so it has to be pointed
    // at this one before the driver starts.
    w.presentation.AttachController(battle);
    HeadlessBattle driver(battle, w.presentation, w.modal, source);
    const EnemyParameter enemyRecord = MakeEnemyRecord(0, 40, 5, 0, {{ATTACKS::Standard, 1, 0}});
    auto enemy = std::make_shared<Enemy>(enemyRecord, 1, EnemyContext{w.attacks, w.maniac, w.random, battle, &statistics});
    driver.Start(enemy);
    EXPECT_TRUE(player.IsPlayer());
    ASSERT_TRUE(driver.PressSkill(0));
    EXPECT_EQ(enemy->GetHP(), 16);  // 12 x 200 / 100
    EXPECT_EQ(player.GetSkill(0)->GetTimesOfUse(), 2);
    // The enemy's attack of 5 less the defence of 1 costs 4 of the 30 HP.
    EXPECT_EQ(player.GetHP(), 26);
    EXPECT_EQ(driver.FightUntilOver(10), HeadlessBattle::Outcome::won);
    EXPECT_EQ(statistics.enemyDefeated, 1);
    EXPECT_THAT(statistics.taken, ::testing::Contains(4));
}

}  // namespace
}  // namespace qb
