/*
 * Drives the statistics of a run against in-memory files, log and clock, and checks what is
 * counted, which totals reach the achievements and what the history keeps. Settings, game events
 * and frame times go in first. A run then ends through CountStop, which freezes the clock, keeps
 * the player and writes a winning history record, or is carried over through Save and Load.
 * ClearAllData goes back to an empty record with a running clock. The tests at the end use a real
 * player, which needs catalogues to be rebuilt.
 */
#include "persistence/StatisticsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "PersistenceFakes.h"
#include "player/PlayerFixtures.h"
#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "rules/DataFileError.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Achievements = IAchievementComponent::Achievements;

// One isolated set of collaborators per test. Members are initialised in the order of declaration,
// so history must stay below the four objects it is given, and statistics below trophies, history
// and log.
struct StatisticsWorld {
    MemoryFileSystem files;
    MemoryLog log;
    WriteFailureNotice notice;
    FixedClock clock;
    test::RecordingAchievements trophies;
    HistorySaveLoad history{files, clock, log, notice};
    StatisticsManager statistics{trophies, history, log};
};

TEST(StatisticsManagerTest, HealingIsNotCountedAsDamageDealtOrTaken) {
    StatisticsWorld w;
    w.statistics.DamageDealed(12);
    w.statistics.DamageDealed(-40);
    // Zero is not treated as healing: it adds nothing but still sends a report, which is the
    // second 12 expected below.
    w.statistics.DamageDealed(0);
    w.statistics.DamageTaken(7);
    w.statistics.DamageTaken(-999);
    EXPECT_EQ(w.statistics.GetData().damageDealed, 12);
    EXPECT_EQ(w.statistics.GetData().damageTaken, 7);
    // Only counted damage is reported, each time with the run's total so far.
    EXPECT_THAT(w.trophies.ValuesOf(Achievements::MuchDamage), ElementsAre(12, 12));
}

TEST(StatisticsManagerTest, RunningTotalsGoToTheirAchievementsAsTheyGrow) {
    StatisticsWorld w;
    w.statistics.DamageBlocked(3);
    w.statistics.DamageBlocked(0);
    w.statistics.DamageBlocked(10);
    w.statistics.GoldEarned(25);
    w.statistics.GoldEarned(40);
    w.statistics.GoldUsed(0);
    w.statistics.GoldUsed(15);
    w.statistics.EnemyDefeated();
    w.statistics.BattleTurnPassed();
    w.statistics.BattleTurnPassed();
    EXPECT_THAT(w.trophies.ValuesOf(Achievements::MuchBlock), ElementsAre(3, 3, 13));
    EXPECT_THAT(w.trophies.ValuesOf(Achievements::MuchMoney), ElementsAre(25, 65));
    // Three block reports and two money reports make five, so spending gold, defeating an enemy
    // and passing a turn must send nothing.
    EXPECT_EQ(w.trophies.reports.size(), 5u);
    const StatisticsData& d = w.statistics.GetData();
    EXPECT_EQ(d.goldEarned, 65);
    EXPECT_EQ(d.goldUsed, 15);
    EXPECT_EQ(d.enemyDefeated, 1);
    EXPECT_EQ(d.battleTurnPassed, 2);
}

TEST(StatisticsManagerTest, GoldEarnedLogsThePlayTime) {
    StatisticsWorld w;
    w.statistics.Update(12.5f);
    w.statistics.GoldEarned(5);
    EXPECT_TRUE(w.log.Contains("[StatisticsManager] 12.5"));
}

TEST(StatisticsManagerTest, ThePlayClockRunsOnTheHostsFramesUntilTheClear) {
    StatisticsWorld w;
    w.statistics.Update(0.5f);
    w.statistics.Update(0.25f);
    // A broken frame time from the host is not added.
    w.statistics.Update(-3.0f);
    // NaN needs its own case because every ordered comparison with it is false, so a test for
    // negative times alone would let it in. Once added, it would turn the total into NaN for the
    // rest of the run.
    w.statistics.Update(std::numeric_limits<float>::quiet_NaN());
    w.statistics.Update(std::numeric_limits<float>::infinity());
    // 0.5 + 0.25 is exact in binary, so no tolerance is needed.
    EXPECT_EQ(w.statistics.GetData().gameTime, 0.75f);

    w.statistics.CountStop(nlohmann::json::object());
    w.statistics.Update(10.0f);
    EXPECT_EQ(w.statistics.GetData().gameTime, 0.75f);
    EXPECT_TRUE(w.statistics.IsCountStopped());

    // A new run starts the clock again from zero.
    w.statistics.ClearAllData();
    EXPECT_FALSE(w.statistics.IsCountStopped());
    w.statistics.Update(1.0f);
    EXPECT_EQ(w.statistics.GetData().gameTime, 1.0f);
    EXPECT_TRUE(w.log.Contains("[StatisticsManager] Clear all data"));
}

TEST(StatisticsManagerTest, ANewRunStartsFromAnEmptyRecordWithItsSettings) {
    StatisticsWorld w;
    w.statistics.DamageTaken(9);
    w.statistics.ClearAllData();
    w.statistics.SetDifficulty(Defs::DIFFICULTY_TYPE::maniac, 4);
    w.statistics.SetJob(Defs::JOB_TYPE::rogue);
    StatisticsData expected;
    expected.difficulty = Defs::DIFFICULTY_TYPE::maniac;
    expected.maniacLevel = 4;
    expected.job = Defs::JOB_TYPE::rogue;
    EXPECT_EQ(w.statistics.GetStatisticsData(), expected);
}

TEST(StatisticsManagerTest, AClearReportsThePlayTimeToFastClearOnlyOnHardOrManiacRoundedHalfToEven) {
    struct Case {
        Defs::DIFFICULTY_TYPE difficulty;
        float seconds;
        std::vector<int32_t> reported;
    };
    // The two halves tell the rounding rules apart: 1234.5 goes down to 1234 and 1235.5 goes up to
    // 1236, both even. Rounding halves up would give 1235 for the first, and truncation 1235 for
    // the second. An empty list means that no report may be sent at all.
    for (const Case& c : {Case{Defs::DIFFICULTY_TYPE::normal, 1234.5f, {}},
                          {Defs::DIFFICULTY_TYPE::hard, 1234.5f, {1234}},
                          {Defs::DIFFICULTY_TYPE::hard, 1235.5f, {1236}},
                          {Defs::DIFFICULTY_TYPE::maniac, 899.25f, {899}}}) {
        SCOPED_TRACE(c.seconds);
        StatisticsWorld w;
        // A level above 0 is passed only together with maniac; the other difficulties get 0.
        w.statistics.SetDifficulty(c.difficulty, c.difficulty == Defs::DIFFICULTY_TYPE::maniac ? 1 : 0);
        w.statistics.Update(c.seconds);
        w.statistics.CountStop({{"HPMax", 40}});
        EXPECT_EQ(w.trophies.ValuesOf(Achievements::FastClear), c.reported);
        EXPECT_EQ(w.statistics.GetPlayerStored(), (nlohmann::json{{"HPMax", 40}}));
    }
}

TEST(StatisticsManagerTest, AClearIsRecordedInTheHistoryAsAWinWithoutReason) {
    StatisticsWorld w;
    w.statistics.SetDifficulty(Defs::DIFFICULTY_TYPE::hard, 0);
    w.statistics.EnemyDefeated();
    w.statistics.Update(600.0f);
    w.statistics.CountStop({{"HPMax", 40}});
    const HistoryDataContainer history = w.history.Load();
    ASSERT_EQ(history.HistoryDatas.size(), 1u);
    EXPECT_TRUE(history.HistoryDatas[0].win);
    EXPECT_EQ(history.HistoryDatas[0].deathReason, "");
    // The recorded copy can be compared with the live record after the stop because nothing has
    // been counted in between.
    EXPECT_EQ(history.HistoryDatas[0].data, w.statistics.GetData());
    EXPECT_EQ(history.HistoryDatas[0].player, (nlohmann::json{{"HPMax", 40}}));
    // The only win in the history is also the fastest, so its 600 seconds become the overall
    // record.
    EXPECT_EQ(history.HistoryWholeData.fastestTime, 600.0f);
}

TEST(StatisticsManagerTest, AClearWhoseHistoryCannotBeWrittenStillCountsAndReports) {
    StatisticsWorld w;
    w.statistics.SetDifficulty(Defs::DIFFICULTY_TYPE::hard, 0);
    w.statistics.Update(850.0f);
    // The fault hits the history write inside CountStop. That must not throw into the game: the
    // clock still stops, the achievement still gets its 850 seconds, and the failure shows up only
    // as a notice naming the file.
    w.files.FailNextWrite(MemoryFileSystem::WriteFault::midway);
    EXPECT_NO_THROW(w.statistics.CountStop(nlohmann::json::object()));
    EXPECT_TRUE(w.statistics.IsCountStopped());
    EXPECT_THAT(w.trophies.ValuesOf(Achievements::FastClear), ElementsAre(850));
    EXPECT_THAT(w.notice.Message(), HasSubstr("SaveData/History.dat"));
}

TEST(StatisticsManagerTest, AContinuedRunGetsItsCountsBackAndTheClockRunsOnFromThere) {
    StatisticsWorld saved;
    saved.statistics.SetDifficulty(Defs::DIFFICULTY_TYPE::normal, 0);
    saved.statistics.EnemyDefeated();
    saved.statistics.DamageDealed(120);
    saved.statistics.DamageTaken(45);
    saved.statistics.BattleTurnPassed();
    saved.statistics.Update(61.5f);
    const nlohmann::json stored = saved.statistics.Save();

    StatisticsWorld continued;
    // These three seconds give the second world a state of its own, so the test can see when it is
    // replaced.
    continued.statistics.Update(3.0f);
    // Loading has two phases: Load checks the stored record and returns a callable, and only
    // running that callable replaces the current data.
    const auto adopt = continued.statistics.Load(stored);
    // Reading alone adopts nothing.
    EXPECT_EQ(continued.statistics.GetData().gameTime, 3.0f);
    adopt();
    EXPECT_EQ(continued.statistics.GetData(), saved.statistics.GetData());
    // The logged values are enemies defeated, damage dealt, damage taken, turns passed and play
    // time, in that order.
    EXPECT_TRUE(continued.log.Contains("[Statistics] 1, 120, 45, 1, 61.5"));
    continued.statistics.Update(0.5f);
    // The 3 seconds from before the adoption are gone: 61.5 + 0.5 gives 62, not 65.
    EXPECT_EQ(continued.statistics.GetData().gameTime, 62.0f);
}

TEST(StatisticsManagerTest, AStoredRecordThatCannotBeUsedIsRefusedBeforeAnythingChanges) {
    StatisticsWorld w;
    w.statistics.EnemyDefeated();
    nlohmann::json stored = w.statistics.Save();
    // 11 is the first value above the allowed range. Load itself throws, so the caller never gets
    // a callable and the count of one enemy stays.
    stored["maniacLevel"] = 11;
    EXPECT_THAT([&] { w.statistics.Load(stored); },
                ::testing::ThrowsMessage<DataFileError>(HasSubstr("StatisticsData.maniacLevel: 11 is outside 0 to 10")));
    EXPECT_EQ(w.statistics.GetData().enemyDefeated, 1);
}

TEST(StatisticsManagerTest, CountsStopAtTheLargestNumberInsteadOfTurningNegative) {
    StatisticsWorld w;
    w.statistics.DamageDealed(std::numeric_limits<int32_t>::max());
    // The total already sits at the maximum, and signed overflow is undefined in C++, so the limit
    // has to be applied without first forming the sum in 32 bits.
    w.statistics.DamageDealed(10);
    EXPECT_EQ(w.statistics.GetData().damageDealed, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// With the real adventurer: what the result screen and the history get back is the player as cleared.
TEST(StatisticsManagerTest, TheClearedAdventurerComesBackForTheResultScreenAndFromTheHistory) {
    test::PlayerWorld run;
    run.StartRun(Defs::JOB_TYPE::tourist, Defs::DIFFICULTY_TYPE::hard);
    run.player().ChangeMoney(35);
    run.player().ChangeHP(-7, Defs::DAMAGE_TYPE::normal);
    StatisticsWorld w;
    w.statistics.SetDifficulty(Defs::DIFFICULTY_TYPE::hard, 0);
    w.statistics.CountStop(run.player());

    const auto shown = w.statistics.RestorePlayerStored(run.catalogues.ForPlayer());
    EXPECT_EQ(shown->ToJson(), run.player().ToJson());
    // The JSON comparison would also pass if both sides lacked a member, so money, HP and job are
    // checked against fixed values too.
    EXPECT_EQ(shown->GetMoney(), 135);
    EXPECT_EQ(shown->GetHP(), 13);
    EXPECT_EQ(shown->GetJob(), Defs::JOB_TYPE::tourist);

    const HistoryDataContainer history = w.history.Load();
    ASSERT_EQ(history.HistoryDatas.size(), 1u);
    const auto recorded = history.HistoryDatas[0].RestorePlayer(run.catalogues.ForPlayer(), run.statistics);
    EXPECT_EQ(recorded->ToJson(), run.player().ToJson());
}

// A later catalogue without the object the adventurer held still reads the history; only that
// record's adventurer cannot be shown.
TEST(StatisticsManagerTest, AHistoryRecordOutlivesTheCatalogueEntriesOfItsAdventurer) {
    test::PlayerWorld run;
    run.StartRun(Defs::JOB_TYPE::tourist, Defs::DIFFICULTY_TYPE::normal);
    StatisticsWorld w;
    // The record is added directly, as a loss with a reason, because CountStop writes only wins.
    w.history.AddData(w.statistics.GetData(), run.player(), false, "slain");

    test::SmallCatalogues shrunk;
    // Only the first item is left, so a stored reference to a later one no longer resolves.
    shrunk.items.ItemParameterList.resize(1);
    const HistoryDataContainer history = w.history.Load();
    ASSERT_EQ(history.HistoryDatas.size(), 1u);
    EXPECT_TRUE(w.history.LastLoadProblem().empty());
    // Load keeps the player as stored data and does not look up its items. The lookup happens
    // here, which is why one unusable player does not cost the rest of the history.
    EXPECT_THAT([&] { history.HistoryDatas[0].RestorePlayer(shrunk.ForPlayer(), run.statistics); },
                ::testing::Throws<DataFileError>());
}

}  // namespace
}  // namespace qb
