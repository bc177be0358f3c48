/*
 * Checks the conversion of save files into readable, ordered JSON. Stored golden files go through
 * RunFile or HistoryFile, and the tests look at the names, their order and some values. Damaged
 * input must raise a DataFileError that names the file and the part at fault. LooksLikeHistory
 * picks between the two kinds by file name alone.
 */
#include "persistence/SaveFileDump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "rules/DataFileError.h"

namespace qb {
namespace {

// The whole stream, read through its buffer (GCC 12 sees a false null dereference in the
// stream-iterator form in release builds).
std::string ReadAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<uint8_t> Golden(const std::string& name) {
    // Binary mode keeps the bytes as stored on platforms that translate line ends. A file that
    // cannot be opened yields an empty vector here, so the failure shows up later, in the dump.
    std::ifstream in(std::string(QB_TEST_DATA_DIR) + "/persistence/" + name, std::ios::binary);
    const std::string text = ReadAll(in);
    return {text.begin(), text.end()};
}

// ordered_json keeps the order of insertion, where the plain json type would sort the names and
// hide the order in the file.
std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
    std::vector<std::string> out;
    for (const auto& [key, value] : j.items()) out.push_back(key);
    return out;
}

TEST(SaveFileDumpTest, ARunFileShowsItsValuesByNameInFileOrder) {
    const auto dump = SaveFileDump::RunFile(Golden("AutoSave-1000.dat"), "AutoSave.dat");
    EXPECT_THAT(Keys(dump), ElementsAre("version", "player", "dungeon", "statistics"));
    EXPECT_EQ(dump["version"], 1000);
    EXPECT_EQ(dump["player"]["HPMax"], 31);
    EXPECT_EQ(dump["statistics"]["gameTime"], 61.5);
}

TEST(SaveFileDumpTest, TheHistoryShowsItsRecordsAndTotals) {
    const auto dump = SaveFileDump::HistoryFile(Golden("History-1000.dat"), "History.dat");
    EXPECT_THAT(Keys(dump), ElementsAre("version", "HistoryDatas", "HistoryWholeData"));
    EXPECT_EQ(dump["HistoryDatas"].size(), 2u);
    EXPECT_EQ(dump["HistoryDatas"][1]["deathReason"], "slain");
    EXPECT_EQ(dump["HistoryWholeData"]["clearNum"], 1);
}

TEST(SaveFileDumpTest, AFileThatTheGameWouldRefuseIsRefusedWithTheSameReason) {
    auto bytes = Golden("AutoSave-1000.dat");
    // Each message ends in a four-byte check value, so dropping two bytes cuts the one belonging
    // to the statistics, the last message.
    bytes.resize(bytes.size() - 2);
    EXPECT_THAT([&] { SaveFileDump::RunFile(bytes, "AutoSave.dat"); },
                ::testing::ThrowsMessage<DataFileError>(HasSubstr("AutoSave.dat: the statistics: cut short")));
    // A history is no run file: its second value is no player and its fourth is missing.
    EXPECT_THAT([&] { SaveFileDump::RunFile(Golden("History-1000.dat"), "x.dat"); },
                ::testing::ThrowsMessage<DataFileError>(HasSubstr("x.dat: the statistics: missing")));
}

TEST(SaveFileDumpTest, TheKindOfAFileIsToldByItsName) {
    EXPECT_TRUE(SaveFileDump::LooksLikeHistory("/home/me/.local/share/Quendrabask/SaveData/History.dat"));
    EXPECT_TRUE(SaveFileDump::LooksLikeHistory("History-unreadable-20261223-015544.dat"));
    EXPECT_FALSE(SaveFileDump::LooksLikeHistory("SaveData/AutoSave.dat"));
    // Only the last part of the path counts; a folder with History in its name does not make the
    // file a history.
    EXPECT_FALSE(SaveFileDump::LooksLikeHistory("OldHistory/Continue.dat"));
}

}  // namespace
}  // namespace qb
