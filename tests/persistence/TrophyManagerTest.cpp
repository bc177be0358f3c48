/*
 * Checks how reported values become stored progress and unlocks, using an in-memory preference
 * store and a scripted game service. A report first updates the local value, by best score or by
 * counting, and then, if the achievement is due and not yet earned, goes to the service. The
 * earned flag is set only from the service's answer, so a refusal leaves room for another try. The
 * last test swaps in the local service and follows unlocks into its file and through a restart.
 */
#include "persistence/TrophyManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/LocalGameServicesClient.h"
#include "persistence/StatisticsManager.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using Achievements = TrophyManager::Achievements;

// A game-services client that keeps every request and answers when told to (at once by default).
class ScriptedServices final : public IGameServicesClient {
public:
    // For a "report" request steps stays 0, since only increments carry a step count.
    struct Request {
        std::string kind;  // "report" or "increment"
        std::string identifier;
        int32_t steps = 0;
    };

    // With answerAtOnce set, a request is answered inside the call with the value of accept.
    // Otherwise its answer waits in pending until AnswerPending supplies the result, and accept
    // plays no part.
    bool answerAtOnce = true;
    bool accept = true;
    std::vector<Request> requests;
    std::deque<Answer> pending;

    void Activate() override { activated = true; }
    // Signing in is answered immediately, even when answerAtOnce is off.
    void Authenticate(Answer answer) override { answer(accept); }
    void IncrementAchievement(const std::string& identifier, int32_t steps, Answer answer) override {
        requests.push_back({"increment", identifier, steps});
        Reply(std::move(answer));
    }
    void ReportProgress(const std::string& identifier, double percent, Answer answer) override {
        // Partial progress is never expected through this call: a report is a full unlock, and
        // counted achievements go through IncrementAchievement instead.
        EXPECT_EQ(percent, 100.0);
        requests.push_back({"report", identifier, 0});
        Reply(std::move(answer));
    }
    void ShowAchievementsUI() override { ++shown; }

    void AnswerPending(bool success) {
        while (!pending.empty()) {
            // The answer is taken off the queue before it runs, so a callback that sends a new
            // request can append to the queue without disturbing this one. The loop then answers
            // that request as well.
            auto answer = std::move(pending.front());
            pending.pop_front();
            answer(success);
        }
    }
    std::vector<std::string> Reported() const {
        std::vector<std::string> out;
        for (const auto& r : requests)
            if (r.kind == "report") out.push_back(r.identifier);
        return out;
    }

    bool activated = false;
    int32_t shown = 0;

private:
    void Reply(Answer answer) {
        if (answerAtOnce)
            answer(accept);
        else
            pending.push_back(std::move(answer));
    }
};

// The manager is built from the three objects above it, so trophies has to remain the last member.
struct TrophyWorld {
    MemoryPreferenceStore preferences;
    ScriptedServices services;
    MemoryLog log;
    TrophyManager trophies{preferences, services, AchievementIdentifiers{}, log};

    std::vector<std::string> Earned() const {
        std::vector<std::string> out;
        // The names come out in table order, not in the order they were earned, and the expected
        // lists must follow that.
        for (const auto& row : AchievementTable::Rows())
            if (trophies.GetBool(row.id)) out.emplace_back(row.name);
        return out;
    }

    // The reports of a won hard run, as the game state machine sends them.
    void WinHardRun(int32_t hp, int32_t goldUsed, int32_t damageTaken) {
        // The calls are part of what is tested: the streak is raised through CountUpStable rather
        // than a report, and Clear10Times comes last, so its increment is the final request of a
        // won run.
        trophies.ProceedAchievement(Achievements::HardClear, 1);
        trophies.ProceedAchievement(Achievements::Life1Clear, hp);
        trophies.ProceedAchievement(Achievements::UseNoMoney, goldUsed);
        trophies.CountUpStable();
        trophies.ProceedAchievement(Achievements::NoDamage, damageTaken);
        trophies.ProceedAchievement(Achievements::FirstClear, 1);
        trophies.ProceedAchievement(Achievements::Clear10Times, 1);
    }
    void Die() {
        trophies.ProceedAchievement(Achievements::FirstDeath, 1);
        trophies.ProceedAchievement(Achievements::Death100Times, 1);
        // A death ends only the current streak; the best streak is stored separately and stays.
        trophies.ResetClearTimesInternal(Achievements::Stable);
    }
};

TEST(TrophyManagerTest, ProgressLivesUnderTheMemberNamesInThePreferenceStore) {
    TrophyWorld w;
    EXPECT_EQ(TrophyManager::GetValueKey(Achievements::MuchDamage), "ACHIEVEVALMuchDamage");
    EXPECT_EQ(TrophyManager::GetBoolKey(Achievements::FirstClear), "ACHIEVEBOOLFirstClear");
    EXPECT_EQ(TrophyManager::GetValueKey(Achievements::DefeatedByDarkLord), "ACHIEVEVALDefeatedByDarkLord");
    // The four lower-is-better achievements start at the largest value, every other at 0.
    for (const auto& row : AchievementTable::Rows()) {
        SCOPED_TRACE(row.name);
        const bool lower = row.id == Achievements::Life1Clear || row.id == Achievements::UseNoMoney ||
                           row.id == Achievements::FastClear || row.id == Achievements::NoDamage;
        // Starting at the largest 32-bit value lets the first real result count as an improvement,
        // whatever it is. A start at 0 would already look like a perfect score.
        EXPECT_EQ(w.trophies.GetValue(row.id), lower ? 2147483647 : 0);
        EXPECT_FALSE(w.trophies.GetBool(row.id));
    }
    w.trophies.CountUpStable();
    // The running streak and the best streak have separate keys, so resetting one cannot lose the
    // other. After one clear both are 1.
    EXPECT_EQ(w.preferences.GetInt("ACHIEVEINTERNAL_STABLE"), 1);
    EXPECT_EQ(w.preferences.GetInt("ACHIEVEVALStable"), 1);
}

TEST(TrophyManagerTest, AFirstHardClearWithOneHPLeftEarnsFourAtOnce) {
    TrophyWorld w;
    // One HP left and no gold spent meet two of the lower-is-better goals. The 12 damage taken
    // misses NoDamage but is still stored as the best so far.
    w.WinHardRun(1, 0, 12);
    EXPECT_THAT(w.Earned(), ElementsAre("FirstClear", "HardClear", "Life1Clear", "UseNoMoney"));
    EXPECT_EQ(w.trophies.GetValue(Achievements::NoDamage), 12);
    EXPECT_EQ(w.trophies.GetValue(Achievements::Clear10Times), 1);
    EXPECT_EQ(w.services.requests.back().kind, "increment");
    EXPECT_EQ(w.services.requests.back().identifier, "DVK_CLEAR_10");
    EXPECT_EQ(w.services.requests.back().steps, 1);
}

TEST(TrophyManagerTest, ALowerIsBetterScoreKeepsItsBestAndIsEarnedAtItsLine) {
    TrophyWorld w;
    // 901 beats the starting value and is stored, yet earns nothing. The later 850 is both a new
    // best and good enough to earn it.
    w.trophies.ProceedAchievement(Achievements::FastClear, 901);
    EXPECT_EQ(w.trophies.GetValue(Achievements::FastClear), 901);
    EXPECT_FALSE(w.trophies.GetBool(Achievements::FastClear));
    w.trophies.ProceedAchievement(Achievements::FastClear, 850);
    EXPECT_EQ(w.trophies.GetValue(Achievements::FastClear), 850);
    EXPECT_TRUE(w.trophies.GetBool(Achievements::FastClear));
    const size_t requests = w.services.requests.size();
    // A worse time after the unlock must change neither the stored best nor the number of
    // requests.
    w.trophies.ProceedAchievement(Achievements::FastClear, 1000);
    EXPECT_EQ(w.trophies.GetValue(Achievements::FastClear), 850);
    EXPECT_EQ(w.services.requests.size(), requests);
}

TEST(TrophyManagerTest, AHigherIsBetterScoreIsEarnedWhenItReachesItsLine) {
    TrophyWorld w;
    w.trophies.ProceedAchievement(Achievements::MuchMoney, 3999);
    EXPECT_FALSE(w.trophies.GetBool(Achievements::MuchMoney));
    // Scores are compared, not added up: 3999 + 100 would pass the line, but the stored best must
    // stay at 3999.
    w.trophies.ProceedAchievement(Achievements::MuchMoney, 100);
    EXPECT_EQ(w.trophies.GetValue(Achievements::MuchMoney), 3999);
    w.trophies.ProceedAchievement(Achievements::MuchMoney, 4000);
    EXPECT_TRUE(w.trophies.GetBool(Achievements::MuchMoney));
    // The line is at 4000, since 3999 was not enough; the number within the identifier does not
    // set it.
    EXPECT_THAT(w.services.Reported(), ElementsAre("DVK_MONEY_3000"));
}

TEST(TrophyManagerTest, MuchDamageIsEarnedDuringTheRunInWhichDamageReaches5000) {
    TrophyWorld w;
    MemoryFileSystem files;
    FixedClock clock;
    WriteFailureNotice notice;
    HistorySaveLoad history{files, clock, w.log, notice};
    StatisticsManager statistics{w.trophies, history, w.log};
    // Forty-nine hits of 100 make 4900, and the fiftieth brings 5000. Each hit reports the run's
    // total so far, so the manager needs only the highest value and must not sum the reports.
    for (int i = 0; i < 49; ++i) statistics.DamageDealed(100);
    EXPECT_FALSE(w.trophies.GetBool(Achievements::MuchDamage));
    statistics.DamageDealed(100);
    EXPECT_TRUE(w.trophies.GetBool(Achievements::MuchDamage));
    EXPECT_EQ(w.trophies.GetValue(Achievements::MuchDamage), 5000);
}

TEST(TrophyManagerTest, ThreeHardClearsInARowEarnStableAndADeathStartsTheStreakAgain) {
    TrophyWorld w;
    w.WinHardRun(5, 10, 10);
    w.WinHardRun(5, 10, 10);
    // Two wins give a streak and a best of 2. The death sets the streak to 0, and the next win
    // makes it 1 while the best stays 2. Two further wins reach 3, which earns the achievement.
    w.Die();
    w.WinHardRun(5, 10, 10);
    EXPECT_FALSE(w.trophies.GetBool(Achievements::Stable));
    EXPECT_EQ(w.trophies.GetStableStreak(), 1);
    // The best streak stays.
    EXPECT_EQ(w.trophies.GetValue(Achievements::Stable), 2);
    w.WinHardRun(5, 10, 10);
    w.WinHardRun(5, 10, 10);
    EXPECT_TRUE(w.trophies.GetBool(Achievements::Stable));
    EXPECT_EQ(w.trophies.GetValue(Achievements::Stable), 3);
}

TEST(TrophyManagerTest, ACountedAchievementCountsEveryReportAsOneStepWhateverItsValue) {
    TrophyWorld w;
    w.services.accept = false;
    // 57 counts as a single step and so does the 0 after it, which gives 2 in total.
    w.trophies.ProceedAchievement(Achievements::Death100Times, 57);
    w.trophies.ProceedAchievement(Achievements::Death100Times, 0);
    // The local count is kept whether or not the service took the step.
    EXPECT_EQ(w.trophies.GetValue(Achievements::Death100Times), 2);
    ASSERT_EQ(w.services.requests.size(), 2u);
    EXPECT_EQ(w.services.requests[0].steps, 1);
    EXPECT_TRUE(w.log.Contains("ERROR at Increment:Death100Times"));
    EXPECT_FALSE(w.trophies.GetBool(Achievements::Death100Times));
}

TEST(TrophyManagerTest, AnUnlockIsMarkedOnlyWhenTheServiceConfirmsItAndARefusalIsAskedAgainNextTime) {
    TrophyWorld w;
    // Holding the answers back exposes the state between request and reply: the value is already
    // stored, but the flag is not set.
    w.services.answerAtOnce = false;
    w.trophies.ProceedAchievement(Achievements::FirstDeath, 1);
    EXPECT_FALSE(w.trophies.GetBool(Achievements::FirstDeath));
    EXPECT_EQ(w.trophies.GetValue(Achievements::FirstDeath), 1);
    w.services.AnswerPending(false);
    EXPECT_FALSE(w.trophies.GetBool(Achievements::FirstDeath));
    EXPECT_TRUE(w.log.Contains("Error at Achieve:FirstDeath"));

    // The stored value is already 1 and does not improve, yet the service must be asked again,
    // because the missing flag decides that and not a change of value.
    w.trophies.ProceedAchievement(Achievements::FirstDeath, 1);
    w.services.AnswerPending(true);
    EXPECT_TRUE(w.trophies.GetBool(Achievements::FirstDeath));
    // Once earned, further reports still store the value but ask the service nothing.
    w.trophies.ProceedAchievement(Achievements::FirstDeath, 1);
    // Three reports lead to two requests: the refused one and the confirmed one.
    EXPECT_THAT(w.services.Reported(), ElementsAre("DVK_FIRST_DEATH", "DVK_FIRST_DEATH"));
}

TEST(TrophyManagerTest, ReportsAreAddressedByTheConfiguredIdentifiers) {
    MemoryPreferenceStore preferences;
    ScriptedServices services;
    MemoryLog log;
    // Only one achievement gets an identifier of its own here; one that is left out of the JSON
    // keeps its default.
    TrophyManager trophies{preferences, services,
                           AchievementIdentifiers::Parse(R"({"GroundZero": "CgkI-ground-zero"})"), log};
    trophies.ProceedAchievement(Achievements::GroundZero, 1);
    trophies.ProceedAchievement(Achievements::WinInParalyze, 1);
    EXPECT_THAT(services.Reported(), ElementsAre("CgkI-ground-zero", "DVK_WIN_IN_PARALYZE"));
    EXPECT_EQ(trophies.GetEndPoint(Achievements::GroundZero), "CgkI-ground-zero");
}

TEST(TrophyManagerTest, ValuesOutsideTheTablesAreErrors) {
    TrophyWorld w;
    // The valid values run from 0 to 24, so 25 and -1 are the nearest ones on either side.
    EXPECT_THROW(w.trophies.ProceedAchievement(static_cast<Achievements>(25), 1), NotImplementedError);
    EXPECT_THROW(w.trophies.ProceedAchievement(static_cast<Achievements>(-1), 1), NotImplementedError);
    EXPECT_THROW(w.trophies.ResetClearTimesInternal(Achievements::FirstClear), NotImplementedError);
    // The check has to come before the first write, or a rejected value would leave a stray key in
    // the preferences.
    EXPECT_TRUE(w.preferences.Ints().empty());
}

TEST(TrophyManagerTest, StartingSignsInAndLogsEveryAchievement) {
    TrophyWorld w;
    // Earned state is planted directly under the stored keys, so the log has to show what was read
    // from the preferences.
    w.preferences.SetInt("ACHIEVEBOOLHardClear", 1);
    w.preferences.SetInt("ACHIEVEVALHardClear", 1);
    w.trophies.Start();
    EXPECT_TRUE(w.services.activated);
    const auto lines = w.log.Lines();
    // One sign-in line and 25 achievements make 26. Row n of the table is therefore at index n +
    // 1.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "LogIN");
    EXPECT_EQ(lines[1], "FirstClear;False(0)");
    EXPECT_EQ(lines[2], "HardClear;True(1)");
    EXPECT_EQ(lines[12], "FastClear;False(2147483647)");
    EXPECT_EQ(lines[25], "WinInParalyze;False(0)");
    w.trophies.ShowAchievements();
    EXPECT_EQ(w.services.shown, 1);
}

// The whole path with our local service: unlocks land in its file and survive a restart.
TEST(TrophyManagerTest, WithTheLocalServiceUnlocksAndStepsAreKeptAndAFailedWriteIsRetried) {
    MemoryPreferenceStore preferences;
    MemoryFileSystem files;
    FixedClock clock{LocalDateTime{2027, 3, 4, 5, 6, 7}};
    MemoryLog log;
    const AchievementIdentifiers ids;
    std::vector<LocalGameServicesClient::Definition> definitions;
    // A counted achievement passes its line as the number of steps to complete; 0 marks one that
    // unlocks in a single report. The list keeps the table's order, which the indexes at the end
    // rely on.
    for (const auto& row : AchievementTable::Rows())
        definitions.push_back({ids.Get(row.id), row.kind == AchievementTable::Kind::counted ? row.line : 0});
    {
        // The inner scope destroys this service and its manager before the restart, so whatever
        // the second service knows must come from the files, which outlive both.
        LocalGameServicesClient services(definitions, files, clock, log);
        TrophyManager trophies{preferences, services, ids, log};
        trophies.Start();
        EXPECT_TRUE(log.Contains("LogIN"));

        // The unlock cannot be saved, so the service refuses it and the flag stays unset. The same
        // report then succeeds, because the fault applies to one write only.
        files.FailNextWrite(MemoryFileSystem::WriteFault::beforeRename);
        trophies.ProceedAchievement(Achievements::NoEquip, 1);
        EXPECT_FALSE(trophies.GetBool(Achievements::NoEquip));
        trophies.ProceedAchievement(Achievements::NoEquip, 1);
        EXPECT_TRUE(trophies.GetBool(Achievements::NoEquip));
        // Ten single steps complete the achievement. It is unlocked in the service by its step
        // count, without a separate report.
        for (int i = 0; i < 10; ++i) trophies.ProceedAchievement(Achievements::Clear10Times, 1);
    }
    LocalGameServicesClient restarted(definitions, files, clock, log);
    restarted.Activate();
    const auto list = restarted.List();
    ASSERT_EQ(list.size(), 25u);
    EXPECT_TRUE(list[18].unlocked);
    EXPECT_EQ(list[18].identifier, "DVK_NO_EQUIP");
    // The unlock time comes from the fixed clock, so the year shows that the date was saved along
    // with the unlock.
    EXPECT_EQ(list[18].unlockedWhen.year, 2027);
    EXPECT_TRUE(list[2].unlocked);
    EXPECT_EQ(list[2].currentSteps, 10);
    // FirstClear was never reported, so it must still be locked after the restart.
    EXPECT_FALSE(list[0].unlocked);
}

}  // namespace
}  // namespace qb
