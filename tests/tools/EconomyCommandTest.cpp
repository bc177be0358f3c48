/*
 * Runs the tool's economy command with a scripted list of actions and checks the exit code and the
 * printed transcript. Every run goes through one helper that fixes language and seed, so the
 * English texts can be matched literally and the draws repeat.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/CliProcess.h"

#include <string>

namespace qb {
namespace {

using qb::testing::CliRun;

using ::testing::HasSubstr;
using ::testing::Not;

CliRun RunEconomy(const std::string& arguments) {
    return qb::testing::RunCli("--lang en --seed 11 economy " + arguments);
}

TEST(EconomyCommandTest, SkippingBothListsOfAWonFightKeepsTheGoldAndReturnsToWalking) {
    const CliRun run = RunEconomy("--enemy Slime --money 0 skip skip");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("defeated Slime (rank 1)"));
    EXPECT_THAT(run.output, HasSubstr("reward (1 more to come):\n    0: growth Status UP"));
    EXPECT_THAT(run.output, HasSubstr("back to walking"));
    // The run starts with no gold, so a closing line with 0 earned would mean that skipping the
    // lists had also dropped the gold of the fight.
    EXPECT_THAT(run.output, Not(HasSubstr("(earned 0,")));
}

TEST(EconomyCommandTest, AShopWithNoGoldRefusesEveryPurchaseAndLeaves) {
    const CliRun run = RunEconomy("--shop 1 --money 0 buy 0 sell touch leave");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("> buy 0: refused\n"));
    EXPECT_THAT(run.output, HasSubstr("overlay: Choose an item to sell"));
    EXPECT_THAT(run.output, HasSubstr("back to walking: gold 0 (earned 0, used 0)"));
}

TEST(EconomyCommandTest, ActionsOfTheWrongScreenAreRefusedAndAnUnknownOneIsAnError) {
    // A refusal does not stop the list: after buy and leave are turned down at a treasure, skip
    // still runs and ends the screen with exit code 0.
    const CliRun refused = RunEconomy("--treasure 2 buy 0 leave skip");
    EXPECT_EQ(refused.exitCode, 0) << refused.output;
    EXPECT_THAT(refused.output, HasSubstr("> buy 0: refused\n"));
    EXPECT_THAT(refused.output, HasSubstr("> leave: refused\n"));
    EXPECT_THAT(refused.output, HasSubstr("back to walking"));

    const CliRun unknown = RunEconomy("--shop 1 dance");
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_THAT(unknown.output, HasSubstr("unknown action dance"));
}

}  // namespace
}  // namespace qb
