#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

#include "rules/CatalogueFixtures.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using namespace qb::testing;

struct CliRun {
    int exitCode;
    std::string output;  // standard output and error together
};

CliRun RunCli(const std::string& arguments) {
    const std::string command = std::string("'") + QB_CLI_PATH + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::string output;
    std::array<char, 4096> buffer{};
    while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(CheckDataCommandTest, AValidFolderExitsZeroWithItsRecordCounts) {
    // --data belongs to the main program, and is taken before or after the subcommand.
    for (const std::string& arguments : {"check-data --data " + Quoted(MINIMAL_DIR), "--data " + Quoted(MINIMAL_DIR) + " check-data"}) {
        SCOPED_TRACE(arguments);
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("AttackData        111 records"));
        EXPECT_THAT(run.output, HasSubstr("EnemyData         50 records"));
        EXPECT_THAT(run.output, HasSubstr("(3 dungeon levels)"));
    }
}

TEST(CheckDataCommandTest, AFolderWithProblemsPrintsEachOnALineAndExitsOne) {
    CatalogueFolder folder;
    folder.Patch("EnemyData", Replace("/EnemyParameterList/0/HP", R"("ten")"));
    folder.Remove("ItemData");
    const CliRun run = RunCli("check-data --data " + Quoted(folder.Path()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("\nItemData.json: not found in " + folder.Path().string() + "\n"));
    EXPECT_THAT(run.output, HasSubstr("EnemyData.json: EnemyParameterList[0] (Slime).HP: \"ten\", expected an integer\n"));
    EXPECT_THAT(run.output, HasSubstr("2 problems in " + folder.Path().string()));
}

TEST(CheckDataCommandTest, AFolderWithoutCataloguesExitsOne) {
    const CliRun run = RunCli("check-data --data " + Quoted(BROKEN_DIR / "no_such_folder"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("8 problems"));
}

}  // namespace
}  // namespace qb
