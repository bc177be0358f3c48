#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "rules/CatalogueFixtures.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct BattleRun {
    int exitCode;
    std::string output;
};

BattleRun Battle(const std::string& arguments) {
    const std::string command = std::string("'") + QB_CLI_PATH + "' --data '" + qb::testing::MINIMAL_DIR.string() +
                                "' battle " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::string output;
    std::array<char, 4096> buffer{};
    while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(BattleCommandTest, AStrongAdventurerWinsInOneTurnWithoutTheEnemyActing) {
    const BattleRun run = Battle("--enemy Slime --atk 100 --seed 5");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("seed 5: Slime (HP 20, ATK 5, DEF 1)"));
    EXPECT_THAT(run.output, HasSubstr("enemy cue Dead"));
    EXPECT_THAT(run.output, Not(HasSubstr("EnemyTurn")));
    EXPECT_THAT(run.output, HasSubstr("won after 1 turn: damage dealt 20"));
}

TEST(BattleCommandTest, AFrailAdventurerLosesAndSeesTheDefeat) {
    const BattleRun run = Battle("--enemy 0 --hp 1 --atk 0 --def 0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("game over result"));
    EXPECT_THAT(run.output, HasSubstr("lost after 1 turn"));
}

TEST(BattleCommandTest, TheDifficultyAdjustsTheEnemy) {
    EXPECT_THAT(Battle("--enemy Slime --atk 100 --difficulty maniac --maniac 10").output,
                HasSubstr("Slime (HP 22, ATK 6, DEF 1)"));
}

TEST(BattleCommandTest, AnUnknownEnemyIsRefusedByName) {
    const BattleRun run = Battle("--enemy Dragonn");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("no enemy is named or numbered Dragonn"));
}

}  // namespace
}  // namespace qb
