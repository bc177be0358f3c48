/*
 * Checks that simulated runs are repeatable, that their settings are combined as expected, that
 * broken rules are noticed and that win-rate intervals are computed correctly. The thread test
 * plays the same batch twice from equal options and compares the runs as lines of text. The
 * invariant test damages a healthy session on purpose and expects one message for each damage. The
 * other tests call static functions and need no game data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/SimReport.h"
#include "play/SimRunner.h"
#include "tools/PlayFixtures.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using play::SimRunner;

// Two jobs, with normal once and maniac at levels 2 and 9, make 2 × 3 = 6 settings, fewer than the
// 24 runs. Only the thread count and the policy vary between callers, so any other difference in
// the results comes from the runner.
SimRunner::Options Options(int32_t threads, const std::string& policy) {
    SimRunner::Options o;
    o.runs = 24;
    o.policy = policy;
    o.threads = threads;
    o.seed = 77;
    o.configs = SimRunner::Combine({Defs::JOB_TYPE::warrior, Defs::JOB_TYPE::priest},
                                   {Defs::DIFFICULTY_TYPE::normal, Defs::DIFFICULTY_TYPE::maniac}, {2, 9});
    return o;
}

// What a run is: its seed, setting, how it ended and where.
std::vector<std::string> Summaries(const std::vector<SimRunner::RunResult>& results) {
    // The lines keep the order of the results, so comparing two lists also fails when the same
    // runs come back in another order.
    std::vector<std::string> out;
    for (const auto& r : results)
        out.push_back(std::to_string(r.seed) + " " + std::string(Defs::ToString(r.config.job)) + " " +
                      std::string(Defs::ToString(r.config.difficulty)) + std::to_string(r.config.maniacLevel) + " " +
                      play::ToString(r.outcome) + " depth " + std::to_string(r.depth) + " turns " + std::to_string(r.turns) +
                      " gold " + std::to_string(r.gold) + " actions " + std::to_string(r.actions) + " " + r.causeOfDeath);
    return out;
}

TEST(SimRunnerTest, TheResultsDoNotDependOnTheNumberOfThreads) {
    for (const std::string policy : {"random", "greedy"}) {
        SCOPED_TRACE(policy);
        const auto one = SimRunner(test::ShippedPlayData(), Options(1, policy)).Run();
        const auto four = SimRunner(test::ShippedPlayData(), Options(4, policy)).Run();
        EXPECT_EQ(Summaries(one), Summaries(four));
        for (const auto& r : one) {
            // The message is built only when the expectation fails, so front() is never called on
            // an empty list.
            EXPECT_TRUE(r.violations.empty()) << r.violations.front();
            EXPECT_TRUE(r.outcome == SimRunner::Outcome::won || r.outcome == SimRunner::Outcome::lost) << play::ToString(r.outcome);
            EXPECT_GT(r.actions, 0);
        }
    }
}

TEST(SimRunnerTest, EveryCombinationIsPlayedInTurn) {
    const auto configs = SimRunner::Combine({Defs::JOB_TYPE::rogue}, {Defs::DIFFICULTY_TYPE::hard, Defs::DIFFICULTY_TYPE::maniac},
                                            {1, 10});
    // The next lines index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(configs.size(), 3u);  // hard once, maniac at each level
    // Hard takes no level from the list and carries 0.
    EXPECT_EQ(configs[0].maniacLevel, 0);
    EXPECT_EQ(configs[2].maniacLevel, 10);
    // The seed of a run must change with the run's index as well as with the base seed.
    EXPECT_NE(SimRunner::RunSeed(1, 0), SimRunner::RunSeed(1, 1));
    EXPECT_NE(SimRunner::RunSeed(1, 0), SimRunner::RunSeed(2, 0));
}

TEST(SimRunnerTest, ABrokenInvariantIsReported) {
    play::PlaySession session = test::MakeSession(5);
    session.NewRun(Defs::JOB_TYPE::warrior, Defs::DIFFICULTY_TYPE::hard, 0);
    int32_t phase = -1;
    EXPECT_TRUE(SimRunner::CheckInvariants(session, phase).empty());
    Player& player = session.Game().Main()->managers.GetPlayer();
    // The warrior's maximum here is 20, so one point more gives the 21 in the expected message.
    player.characterStatus.SetHP(player.GetHPMax() + 1);
    player.GetPlayerItems().SetItems({});
    const auto broken = SimRunner::CheckInvariants(session, phase);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_THAT(broken[0], HasSubstr("HP 21 outside 0..20"));
    EXPECT_THAT(broken[1], HasSubstr("item slots 0"));
}

TEST(SimReportTest, TheWilsonIntervalHasItsKnownValues) {
    struct Case {
        int32_t wins, runs;
        double low, high;
    };
    // Wins and losses mirror each other: 0 of 10 ends at 0.2775 and 10 of 10 starts at 1 - 0.2775
    // = 0.7225.
    for (const Case c : {Case{0, 10, 0.0, 0.2775}, Case{5, 10, 0.2366, 0.7634}, Case{10, 10, 0.7225, 1.0},
                         Case{50, 100, 0.4038, 0.5962}}) {
        SCOPED_TRACE(std::to_string(c.wins) + "/" + std::to_string(c.runs));
        const auto ci = play::SimReport::Wilson(c.wins, c.runs);
        // The expected bounds are rounded to four decimals, hence the tolerance.
        EXPECT_NEAR(ci.low, c.low, 1e-4);
        EXPECT_NEAR(ci.high, c.high, 1e-4);
    }
    // With no runs there is no rate to estimate, and both bounds are exactly 0.
    const auto none = play::SimReport::Wilson(0, 0);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 0.0);
}

}  // namespace
}  // namespace qb
