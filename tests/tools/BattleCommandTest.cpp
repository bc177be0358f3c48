/*
 * Runs the battle subcommand as a separate process on the minimal catalogues and checks its exit
 * code and parts of its printed report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/CliProcess.h"

#include <string>

#include "rules/CatalogueFixtures.h"

namespace qb {
namespace {

using qb::testing::CliRun;

using ::testing::HasSubstr;
using ::testing::Not;

// The shell splits the arguments, so they are passed unquoted, while the folder is quoted to
// survive spaces.
CliRun Battle(const std::string& arguments) {
    return qb::testing::RunCli("--data '" + qb::testing::MINIMAL_DIR.string() + "' battle " + arguments);
}

TEST(BattleCommandTest, AStrongAdventurerWinsInOneTurnWithoutTheEnemyActing) {
    const CliRun run = Battle("--enemy Slime --atk 100 --seed 5");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("seed 5: Slime (HP 20, ATK 5, DEF 1)"));
    EXPECT_THAT(run.output, HasSubstr("enemy cue Dead"));
    EXPECT_THAT(run.output, Not(HasSubstr("EnemyTurn")));
    // The damage reported equals the enemy's 20 HP, although the attack is 100.
    EXPECT_THAT(run.output, HasSubstr("won after 1 turn: damage dealt 20"));
}

TEST(BattleCommandTest, AFrailAdventurerLosesAndSeesTheDefeat) {
    const CliRun run = Battle("--enemy 0 --hp 1 --atk 0 --def 0");
    // Losing is a normal outcome of the command, so the exit code stays 0.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("game over result"));
    EXPECT_THAT(run.output, HasSubstr("lost after 1 turn"));
}

TEST(BattleCommandTest, TheDifficultyAdjustsTheEnemy) {
    // Against the plain Slime of the first test, HP goes from 20 to 22 and ATK from 5 to 6, while
    // DEF stays 1.
    EXPECT_THAT(Battle("--enemy Slime --atk 100 --difficulty maniac --maniac 10").output,
                HasSubstr("Slime (HP 22, ATK 6, DEF 1)"));
}

TEST(BattleCommandTest, AnUnknownEnemyIsRefusedByName) {
    const CliRun run = Battle("--enemy Dragonn");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("no enemy is named or numbered Dragonn"));
}

}  // namespace
}  // namespace qb
