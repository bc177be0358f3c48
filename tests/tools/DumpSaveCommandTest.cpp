/*
 * Runs the dump-save subcommand as a separate process on golden files, on files from a run played
 * here, and on damaged or absent ones. The command prints the values it can read and then reports
 * whether the game would accept the file, so the tests look for both the printed values and the
 * reason for a refusal. Files the game accepts come from PlayedFolder, which plays a run in a
 * scratch folder. Changed then alters a single value in such a file to provoke one particular
 * refusal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/CliProcess.h"
#include "tools/PlayFixtures.h"

#include <unistd.h>

#include <functional>
#include <optional>

#include "persistence/SaveLoadManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qb {
namespace {

using qb::testing::CliRun;

// The whole stream, read through its buffer (GCC 12 sees a false null dereference in the
// stream-iterator form in release builds).
std::string ReadAll(std::istream& in) {
    // With an empty input nothing is inserted and the string stream is marked as failed, but the
    // result is still an empty string.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using ::testing::HasSubstr;

// The arguments reach the shell as they are, so the callers put the quotes around their paths.
CliRun DumpSave(const std::string& arguments) {
    return qb::testing::RunCli("dump-save " + arguments);
}

const std::filesystem::path GOLDEN = std::filesystem::path(QB_TEST_DATA_DIR) / "persistence";

// The format's golden files hold a stub adventurer: every stored value is printed, and then the game's
// own reading refuses the adventurer, so the command fails with the reason.
TEST(DumpSaveCommandTest, TheFormatsGoldenFilesArePrintedAndRefusedForTheirStubAdventurer) {
    const CliRun run = DumpSave("'" + (GOLDEN / "AutoSave-1000.dat").string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("\"version\": 1000"));
    EXPECT_THAT(run.output, HasSubstr("\"gameTime\": 61.5"));
    EXPECT_THAT(run.output, HasSubstr("AutoSave-1000.dat: the game refuses it: the player: "));

    const CliRun history = DumpSave("'" + (GOLDEN / "History-1000.dat").string() + "'");
    EXPECT_EQ(history.exitCode, 1) << history.output;
    EXPECT_THAT(history.output, HasSubstr("\"deathReason\": \"slain\""));
    // For a history file the reason also names the record, here the first one.
    EXPECT_THAT(history.output, HasSubstr("History-1000.dat: HistoryDatas[0].player: "));
}

// A scratch game data folder with the files of a run played a few rooms and then lost, so that both
// the automatic save and the history hold real records.
class PlayedFolder {
public:
    PlayedFolder() {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Anything left there by an earlier process with the same id is removed before play
        // starts.
        folder = std::filesystem::temp_directory_path() / ("quendrabask-dump-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        play::PlaySession session(test::ShippedPlayData(), play::PlayOptions{3, "en", folder});
        auto answer = session.Handle({{"cmd", "new"}, {"job", "rogue"}, {"difficulty", "hard"}});
        // The run ends when the session leaves the main scene. The limit of 300 steps keeps the
        // loop from running forever if that does not happen.
        for (int step = 0; step < 300 && answer["state"]["scene"] == "main scene"; ++step) {
            const auto ids = test::Ids(answer);
            // The fallback when none of the wanted actions is offered. At least one action must be
            // on offer, since front() needs a list that is not empty.
            std::string pick = ids.front();
            // The first match wins, so the order is a priority: a fight is taken before a reward,
            // and a reward before a door.
            for (const char* wanted : {"fight", "take:0", "door:left", "choice:0", "leave", "gameover:title"})
                if (test::Has(ids, wanted)) {
                    pick = wanted;
                    break;
                }
            answer = session.Handle({{"cmd", "act"}, {"action", pick}});
            // Copies the automatic save at the first step after which it exists. The run goes on
            // after that, so the file on disk may change, but this copy does not.
            if (std::filesystem::exists(folder / "SaveData" / "AutoSave.dat") && !autoSave) autoSave = Read("AutoSave.dat");
        }
    }
    // Also removes the files that Write put there, so their paths are valid only while this object
    // lives.
    ~PlayedFolder() { std::filesystem::remove_all(folder); }
    // Nothing is returned when the file cannot be opened, which keeps that case apart from an
    // empty file.
    std::optional<std::string> Read(const std::string& name) const {
        std::ifstream in(folder / "SaveData" / name, std::ios::binary);
        if (!in) return std::nullopt;
        return ReadAll(in);
    }
    // Writes beside the SaveData folder and not into it, so the files of the played run stay as
    // they were.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const auto path = folder / name;
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the command is started on it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::filesystem::path folder;
    // Stays empty if no automatic save appeared during play, so a test must check it before use.
    std::optional<std::string> autoSave;
};

// Reads the file into values, lets the caller alter them and writes them out again. The result is
// a well-formed file, so a refusal comes from the altered value and not from broken bytes.
std::string Changed(const std::string& bytes, const std::function<void(SaveLoadManager::RunFileValues&)>& change) {
    auto values = SaveLoadManager::ReadRunFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), "AutoSave.dat");
    change(values);
    const auto written = SaveLoadManager::WriteRunFile(values);
    return std::string(written.begin(), written.end());
}

TEST(DumpSaveCommandTest, AFileTheGameTakesIsPrintedAndPassesAndOneItRefusesFailsWithTheReason) {
    const PlayedFolder played;
    ASSERT_TRUE(played.autoSave.has_value());
    const CliRun good = DumpSave("'" + played.Write("AutoSave.dat", *played.autoSave) + "'");
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_THAT(good.output, HasSubstr("\"dungeonPosition\""));

    const auto history = played.Read("History.dat");
    ASSERT_TRUE(history.has_value());
    const CliRun records = DumpSave("'" + played.Write("History.dat", *history) + "'");
    EXPECT_EQ(records.exitCode, 0) << records.output;

    struct Case {
        const char* name;
        std::function<void(SaveLoadManager::RunFileValues&)> change;
        const char* reason;
    };
    // Each change sets one value the game does not accept, 250 as a relic id or 99 as a position,
    // and the reason must repeat that number.
    for (const Case& c : {Case{"relic", [](auto& v) { v.player["characterRelics"]["Items"][0]["id"] = 250; }, "250"},
                          Case{"position", [](auto& v) { v.dungeon["dungeonPosition"] = 99; }, "99"}}) {
        SCOPED_TRACE(c.name);
        const std::string path = played.Write(std::string(c.name) + "-AutoSave.dat", Changed(*played.autoSave, c.change));
        const CliRun refused = DumpSave("'" + path + "'");
        EXPECT_EQ(refused.exitCode, 1) << refused.output;
        EXPECT_THAT(refused.output, HasSubstr("\"version\": 1000"));  // what could be read is still printed
        EXPECT_THAT(refused.output, HasSubstr(path + ": the game refuses it: "));
        EXPECT_THAT(refused.output, HasSubstr(c.reason));
    }
}

TEST(DumpSaveCommandTest, AFileTheGameWouldRefuseFailsWithItsNameAndReason) {
    std::ifstream in(GOLDEN / "AutoSave-1000.dat", std::ios::binary);
    std::string bytes = ReadAll(in);
    // The last three bytes fall in the statistics, which is why the message below names that part.
    bytes.resize(bytes.size() - 3);
    const auto cut = std::filesystem::temp_directory_path() / "quendrabask-dump-cut.dat";
    std::ofstream(cut, std::ios::binary) << bytes;

    const CliRun run = DumpSave("'" + cut.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr(cut.string() + ": the statistics: cut short"));
    // This file lies directly in the temporary folder and not in a PlayedFolder, so the test
    // removes it itself.
    std::filesystem::remove(cut);

    const CliRun missing = DumpSave("/nonexistent/AutoSave.dat");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.output, HasSubstr("/nonexistent/AutoSave.dat: cannot be opened"));
}

}  // namespace
}  // namespace qb
