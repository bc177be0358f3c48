/*
 * Runs the event command as a separate process and matches its transcript. Options set up the
 * adventurer and the event, and the trailing words are carried out in order, each echoed after a
 * "> " and followed by what it led to. A push that is refused still exits with 0, whereas an event
 * name that is not found does not.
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

// The event command over the shipped data, with standard output and error together.
CliRun RunEvent(const std::string& arguments, const std::string& input = "") {
    return qb::testing::RunCli("--seed 1 --lang en event " + arguments, input);
}

TEST(EventCommandTest, TheWindowIsShownAndAPushedButtonHandsOver) {
    // Starting at 5 HP, the well's 10 HP give the 15/20 expected below.
    const CliRun run = RunEvent("--event EventFountain --hp 5 push=0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("== Well ==\n"));
    EXPECT_THAT(run.output, HasSubstr("[0] Drank - Restore 10 HP\n"));
    EXPECT_THAT(run.output, HasSubstr("> push=0\n-> move\nadventurer: HP 15/20"));
}

TEST(EventCommandTest, AFolderOfCataloguesOnlyTakesTheShippedTexts) {
    // Built by hand because RunEvent has no place for an option before the word event.
    const CliRun run = qb::testing::RunCli(std::string("--seed 1 --lang en --data ") + QB_TEST_DATA_DIR +
                                           "/minimal event --event EventFountain --hp 5 push=0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("== Well ==\n"));
}

TEST(EventCommandTest, AnUnpushableButtonIsRefused) {
    // Without --hp the adventurer is at full HP, which is what makes the button unavailable.
    const CliRun run = RunEvent("--event EventFountain push=0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[0] (unavailable) Drank - HP full\n"));
    EXPECT_THAT(run.output, HasSubstr("> push=0\n(refused)\n"));
    EXPECT_THAT(run.output, Not(HasSubstr("-> move")));
}

TEST(EventCommandTest, APriestThinkingAtARestPicksASkillAndIsOfferedGrowth) {
    const CliRun run = RunEvent("--event EventHeal --job priest --rank 2 --skill 0 push=2 skill=0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("choose a skill: Choose a skill that recovers the number of times it can be used."));
    // The push only opens the skill list, so the move and the three growth rewards appear after
    // the skill is picked.
    EXPECT_THAT(run.output, HasSubstr("> skill=0\n-> move\n-> reward: [Status UP] [Status UP] [Status UP]\n"));
}

TEST(EventCommandTest, MoreActionsAreReadFromTheInputWhenAsked) {
    const CliRun run = RunEvent("--event EventMoneyGet --interactive", "push=0\\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The first "> " ends the prompt and the second begins the echo; they share a line because
    // piped input is not shown.
    EXPECT_THAT(run.output, HasSubstr("push=N> > push=0\n-> move\n"));
}

TEST(EventCommandTest, AnUnknownEventIsAnError) {
    const CliRun run = RunEvent("--event EventNothing");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("unknown event \"EventNothing\""));
}

}  // namespace
}  // namespace qb
