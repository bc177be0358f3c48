/*
 * Runs the check-data subcommand as a separate process on the shipped data, on patched copies and
 * on a folder that does not exist. The exit code separates the outcomes: 0 when the data is valid,
 * even with warnings, and 1 when there is a problem. The expected lines are matched as parts of
 * the combined output, so their wording and spacing are fixed here, but the order in which they
 * come is not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/CliProcess.h"


#include "rules/CatalogueFixtures.h"

namespace qb {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace qb::testing;


// Single quotes keep the shell from splitting a path at spaces. The path must not contain a single
// quote itself.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(CheckDataCommandTest, TheShippedFolderPassesWithoutAWarning) {
    // --data belongs to the main program, and is taken before or after the subcommand.
    const std::string data = Quoted(QB_DATA_DIR);
    for (const std::string& arguments : {"check-data --data " + data, "--data " + data + " check-data"}) {
        SCOPED_TRACE(arguments);
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // The line break right after "valid" matters: with warnings the same line goes on with
        // their number, as in ", 1 warning".
        EXPECT_THAT(run.output, HasSubstr(": every data file is valid\n"));
        EXPECT_THAT(run.output, Not(HasSubstr("warning")));
        // The catalogue sizes are exact and change with the shipped data. The text tables below
        // are matched with any number, so adding a text does not break this test.
        EXPECT_THAT(run.output, HasSubstr("  AttackData                    111 records\n"));
        EXPECT_THAT(run.output, HasSubstr("  EnemyData                     50 records\n"));
        EXPECT_THAT(run.output, HasSubstr("  (3 dungeon levels)\n"));
        EXPECT_THAT(run.output, ContainsRegex("text/StringGetter.json        [0-9]+ texts\n"));
        EXPECT_THAT(run.output, ContainsRegex("text/Tips.json                [0-9]+ texts\n"));
        EXPECT_THAT(run.output, ContainsRegex("text/GameOver.json            [0-9]+ texts\n"));
        EXPECT_THAT(run.output, ContainsRegex("text/Play.json                [0-9]+ texts\n"));
        EXPECT_THAT(run.output, ContainsRegex("EffectText.json               [0-9]+ effects\n"));
        EXPECT_THAT(run.output, HasSubstr("  achievements.json             25 achievements\n"));
    }
}

// The setting names the folder when the command line does not; the command line wins over it.
TEST(CheckDataCommandTest, TheDataFolderSettingIsUsedUnlessTheCommandLineNamesOne) {
    // The folder must be one that fails, so that the first run can succeed in finding an error
    // only by using the setting. The child process inherits the variable from this one. It is
    // removed before the expectations, so that later tests in this process do not see it.
    const std::string missing = (BROKEN_DIR / "no_such_folder").string();
    ::setenv("QUENDRABASK_DATA_DIR", missing.c_str(), 1);
    const CliRun fromSetting = RunCli("check-data");
    const CliRun fromCommandLine = RunCli("check-data --data " + Quoted(QB_DATA_DIR));
    ::unsetenv("QUENDRABASK_DATA_DIR");
    EXPECT_EQ(fromSetting.exitCode, 1) << fromSetting.output;
    EXPECT_THAT(fromSetting.output, HasSubstr("no_such_folder"));
    // The variable was still set during this run, so a pass shows that the command line took
    // precedence.
    EXPECT_EQ(fromCommandLine.exitCode, 0) << fromCommandLine.output;
}

TEST(CheckDataCommandTest, TheMinimalCataloguesWithTheShippedTextsPass) {
    CatalogueFolder folder;
    folder.AddShippedOtherFiles();
    const CliRun run = RunCli("check-data --data " + Quoted(folder.Path()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("  ItemData                      24 records\n"));
}

// One run names every problem of every file the game reads, each on its own line, then the warnings.
TEST(CheckDataCommandTest, AFolderWithProblemsPrintsEachOnALineAndExitsOne) {
    CatalogueFolder folder;
    folder.AddShippedOtherFiles();
    // The replacement is raw JSON, so the inner quotes make it a text where an integer is
    // expected. Patch takes a catalogue's name without its extension, while PatchFile takes a file
    // name within the folder.
    folder.Patch("EnemyData", Replace("/EnemyParameterList/0/HP", R"("ten")"));
    folder.Remove("ItemData");
    folder.Patch("RelicData", Replace("/RelicParameterList/24/Rarity", R"("Common")"));
    // This is the one patch that yields only a warning: {0} is a known placeholder and {x} is not.
    folder.Patch("SkillData", Replace("/SkillParameterList/2/InstructionEN", R"("DEF +{0} {x}")"));
    folder.PatchFile("text/GameString.json", Replace("/Texts/0/en", "3"));
    folder.PatchFile("text/GameOver.json", Remove("/Texts/0/jp"));
    folder.PatchFile("EffectText.json", Remove("/EffectTextList/0/NameEN"));
    folder.Write("achievements.json", R"({"FirstClear": ""})");
    const CliRun run = RunCli("check-data --data " + Quoted(folder.Path()));
    EXPECT_EQ(run.exitCode, 1);
    // Seven of the patches are problems and one is a warning, which gives the totals in the last
    // entry. A leading line break proves that an entry starts its own line. The first entry has
    // none, so it also matches at the very start of the output.
    const std::string lines[] = {
        "EnemyData.json: EnemyParameterList[0] (Slime).HP: \"ten\", expected an integer\n",
        "\nItemData.json: not found in " + folder.Path().string() + "\n",
        "\nRelicData.json: RelicParameterList[24] (warrior).Rarity: Common, expected Special: warrior is the "
        "warrior's starting relic, never a random find\n",
        "\ntext/GameString.json: Texts[0] (USE_BUTTON).en: found number, expected a text\n",
        "\ntext/GameOver.json: Texts[0] (DeathPlace).jp: missing, expected a text\n",
        "\nEffectText.json: EffectTextList[0].NameEN: missing\n",
        "\n" + (folder.Path() / "achievements.json").string() +
            ": FirstClear: expected a non-empty text, found an empty text\n",
        "\nwarning: SkillData.json: SkillParameterList[2] (Guard).InstructionEN: \"{x}\" is no placeholder a "
        "description pass fills, so it shows as written\n",
        "\n7 problems in " + folder.Path().string() + ", 1 warning\n",
    };
    for (const auto& line : lines) EXPECT_THAT(run.output, HasSubstr(line));
}

TEST(CheckDataCommandTest, WarningsAloneLeaveTheFolderValid) {
    CatalogueFolder folder;
    folder.AddShippedOtherFiles();
    // 42 is a well-formed integer, so the file reads correctly. Only the missing rule for it is
    // reported, and that does not make the folder invalid.
    folder.Patch("ItemData", Replace("/ItemParameterList/2/EffectType", "42"));
    const CliRun run = RunCli("check-data --data " + Quoted(folder.Path()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("warning: ItemData.json: ItemParameterList[2] (Power drink).EffectType: 42, "
                                      "which no rule carries out: using the item does nothing\n"));
    EXPECT_THAT(run.output, HasSubstr(": every data file is valid, 1 warning\n"));
}

TEST(CheckDataCommandTest, AFolderWithoutDataNamesEveryFileItLacks) {
    const CliRun run = RunCli("check-data --data " + Quoted(BROKEN_DIR / "no_such_folder"));
    EXPECT_EQ(run.exitCode, 1);
    // Eight catalogues, seven text tables, the effect texts and the achievement identifiers.
    EXPECT_THAT(run.output, HasSubstr("17 problems"));
    // A sample of the 17 files. The wording differs by kind: a catalogue is "not found", a text
    // table "cannot be read", the effect texts "cannot be opened", and the achievement identifiers
    // are "missing or unreadable".
    for (const char* file : {"DungeonData.json: not found", "text/JobText.json: cannot be read",
                             "text/Tips.json: cannot be read", "text/InstructionBalloon.json: cannot be read",
                             "text/GameOver.json: cannot be read", "text/Play.json: cannot be read",
                             "EffectText.json: cannot be opened", "achievements.json: missing or unreadable"})
        EXPECT_THAT(run.output, HasSubstr(file));
}

}  // namespace
}  // namespace qb
