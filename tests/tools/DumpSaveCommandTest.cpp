#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/CliProcess.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qb {
namespace {

using qb::testing::CliRun;

// The whole stream, read through its buffer (GCC 12 sees a false null dereference in the
// stream-iterator form in release builds).
std::string ReadAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using ::testing::HasSubstr;

CliRun DumpSave(const std::string& arguments) {
    return qb::testing::RunCli("dump-save " + arguments);
}

const std::filesystem::path GOLDEN = std::filesystem::path(QB_TEST_DATA_DIR) / "persistence";

TEST(DumpSaveCommandTest, ARunFileAndTheHistoryArePrintedAsJson) {
    const CliRun run = DumpSave("'" + (GOLDEN / "AutoSave-1000.dat").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("\"version\": 1000"));
    EXPECT_THAT(run.output, HasSubstr("\"gameTime\": 61.5"));

    const CliRun history = DumpSave("'" + (GOLDEN / "History-1000.dat").string() + "'");
    EXPECT_EQ(history.exitCode, 0) << history.output;
    EXPECT_THAT(history.output, HasSubstr("\"deathReason\": \"slain\""));
}

TEST(DumpSaveCommandTest, AFileTheGameWouldRefuseFailsWithItsNameAndReason) {
    std::ifstream in(GOLDEN / "AutoSave-1000.dat", std::ios::binary);
    std::string bytes = ReadAll(in);
    bytes.resize(bytes.size() - 3);
    const auto cut = std::filesystem::temp_directory_path() / "quendrabask-dump-cut.dat";
    std::ofstream(cut, std::ios::binary) << bytes;

    const CliRun run = DumpSave("'" + cut.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr(cut.string() + ": the statistics: cut short"));
    std::filesystem::remove(cut);

    const CliRun missing = DumpSave("/nonexistent/AutoSave.dat");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.output, HasSubstr("/nonexistent/AutoSave.dat: cannot be opened"));
}

}  // namespace
}  // namespace qb
