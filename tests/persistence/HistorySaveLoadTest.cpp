/*
 * Tests how the history of finished runs is kept in its file, using an in-memory file system, a
 * fixed clock and a memory log. AddData puts a run into the file and Load reads it back; the tests
 * drive these two and then look at the bytes, the log, the load problem and the notice. The file
 * is three encoded values in a row: version, list of runs, totals. A damaged file has to be moved
 * aside before a new one takes its place, and if the move or the write fails, the old bytes stay
 * and AddData returns false.
 */
#include "persistence/HistorySaveLoad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "persistence/SaveFileReader.h"
#include "persistence/SaveFileWriter.h"

namespace qb {
namespace {

// The whole stream, read through its buffer (GCC 12 sees a false null dereference in the
// stream-iterator form in release builds).
std::string ReadAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using ::testing::HasSubstr;
using Fault = MemoryFileSystem::WriteFault;
using Bytes = std::vector<uint8_t>;

constexpr const char* HISTORY = "SaveData/History.dat";

// One complete setup. Tests and cases build their own, so files, faults and log entries do not
// leak from one to the next. history comes last because members are constructed in declaration
// order and it is given the four above it.
struct HistoryWorld {
    MemoryFileSystem files;
    MemoryLog log;
    WriteFailureNotice notice;
    FixedClock clock{LocalDateTime{2026, 12, 23, 1, 55, 44}};
    HistorySaveLoad history{files, clock, log, notice};
};

StatisticsData FinishedRun(Defs::DIFFICULTY_TYPE difficulty, float seconds, int32_t damage = 100, int32_t gold = 30,
                   int32_t enemies = 4) {
    StatisticsData d;
    d.difficulty = difficulty;
    d.gameTime = seconds;
    d.damageDealed = damage;
    d.goldEarned = gold;
    d.enemyDefeated = enemies;
    return d;
}

const nlohmann::json PLAYER{{"HPMax", 24}, {"Items", nlohmann::json::array()}};

// Encodes one value through the real writer, so a hand-built file is intact as bytes and a case
// fails on its content, not on a check value.
Bytes Message(const nlohmann::json& value) {
    SaveFileWriter w;
    w.Append(value);
    return w.Bytes();
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    size_t total = 0;
    for (const auto& p : parts) total += p.size();
    Bytes out(total, 0);
    size_t at = 0;
    for (const auto& p : parts)
        for (const uint8_t b : p) out[at++] = b;
    return out;
}

// Copies the bytes and inverts the lowest bit of one; an index past the end would give an
// unchanged copy.
Bytes WithBitFlipped(const Bytes& bytes, size_t at) {
    Bytes out(bytes.size(), 0);
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = i == at ? static_cast<uint8_t>(bytes[i] ^ 0x01) : bytes[i];
    return out;
}

// A good history of two runs as a file, built by the game itself.
Bytes TwoRunHistory() {
    HistoryWorld w;
    // Neither run sets the fastest time: a clear on normal does not count for it and the hard run
    // is lost. The totals are then one clear and 800 + 300 = 1100 seconds.
    w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 800.0f), PLAYER, true, "");
    w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::hard, 300.0f), PLAYER, false, "slain");
    return *w.files.Read(HISTORY);
}

TEST(HistorySaveLoadTest, TheFirstFinishedRunCreatesTheFileWithOneRecordAndItsTotals) {
    HistoryWorld w;
    EXPECT_TRUE(w.history.Load().HistoryDatas.empty());
    ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::hard, 1500.0f), PLAYER, true, ""));
    ASSERT_TRUE(w.files.Exists(HISTORY));

    const HistoryDataContainer read = w.history.Load();
    ASSERT_EQ(read.HistoryDatas.size(), 1u);
    const HistoryData& record = read.HistoryDatas[0];
    EXPECT_TRUE(record.win);
    EXPECT_EQ(record.deathReason, "");
    EXPECT_EQ(record.player, PLAYER);
    EXPECT_EQ(record.data, FinishedRun(Defs::DIFFICULTY_TYPE::hard, 1500.0f));
    EXPECT_EQ(record.historyWhen.year, 2026);
    EXPECT_EQ(record.historyWhen.second, 44);
    EXPECT_EQ(read.HistoryWholeData.clearNum, 1);
    EXPECT_EQ(read.HistoryWholeData.fastestTime, 1500.0f);
    EXPECT_EQ(read.HistoryWholeData.playTime, 1500.0f);
    EXPECT_EQ(read.HistoryWholeData.damageDealed, 100);
    EXPECT_EQ(read.HistoryWholeData.goldEarned, 30);
    EXPECT_EQ(read.HistoryWholeData.enemyDefeated, 4);
}

TEST(HistorySaveLoadTest, TheFileHoldsTheVersionTheListAndTheTotalsInThatOrder) {
    const Bytes bytes = TwoRunHistory();
    SaveFileReader reader(bytes, HISTORY);
    EXPECT_EQ(reader.Next("version"), 1000);
    const auto list = reader.Next("list");
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["deathReason"], "slain");
    EXPECT_EQ(reader.Next("totals")["clearNum"], 1);
    EXPECT_NO_THROW(reader.ExpectEnd());
}

TEST(HistorySaveLoadTest, AFullHistoryDropsItsOldestRecordButTheTotalsCountEveryRun) {
    HistoryWorld w;
    // Run i deals i damage, so a record's damage tells which run it is. Run 0 is the one pushed
    // out by run 100.
    for (int32_t i = 0; i < 101; ++i) {
        // Seconds wrap at 60, so run 60 has the same time as run 0. The order checked below is
        // therefore the order of adding, not of time.
        w.clock.Set(LocalDateTime{2026, 1, 1, 0, 0, i % 60});
        ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 10.0f, i), PLAYER, true, ""));
    }
    const HistoryDataContainer read = w.history.Load();
    ASSERT_EQ(read.HistoryDatas.size(), 100u);
    EXPECT_EQ(read.HistoryDatas.front().data.damageDealed, 1);
    EXPECT_EQ(read.HistoryDatas.back().data.damageDealed, 100);
    EXPECT_EQ(read.HistoryWholeData.clearNum, 101);
    // 0 + 1 + ... + 100 is 5050. Run 0 adds no damage, so it is the 101 clears and the 1010
    // seconds that prove the dropped run still counts.
    EXPECT_EQ(read.HistoryWholeData.damageDealed, 100 * 101 / 2);
    EXPECT_EQ(read.HistoryWholeData.playTime, 1010.0f);
}

TEST(HistorySaveLoadTest, AMultiLineDeathReasonIsStoredAsOneLine) {
    HistoryWorld w;
    // Holds a lone line feed, a carriage return with a line feed, and a carriage return at the
    // end. The breaks go without a space in their place, so "4" and "slain" run together.
    ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 5.0f), PLAYER, false,
                                  "Level 2, room 4\nslain by Ogre\r\nafter 12 turns\r"));
    EXPECT_EQ(w.history.Load().HistoryDatas[0].deathReason, "Level 2, room 4slain by Ogreafter 12 turns");
    EXPECT_TRUE(w.log.Contains("Level 2, room 4slain by Ogreafter 12 turns"));
}

TEST(HistorySaveLoadTest, LoadingWithoutAFileGivesAnEmptyHistoryAndCreatesNothing) {
    HistoryWorld w;
    w.history.Start();
    EXPECT_TRUE(w.history.GetData().HistoryDatas.empty());
    EXPECT_EQ(w.history.GetData().HistoryWholeData, HistoryWholeData{});
    EXPECT_TRUE(w.files.FilePaths().empty());
    EXPECT_TRUE(w.log.Entries().empty());
}

TEST(HistorySaveLoadTest, AnEmptyFileIsAnEmptyHistoryThatTheNextRunReplaces) {
    HistoryWorld w;
    w.files.PutFile(HISTORY, Bytes{});
    EXPECT_TRUE(w.history.Load().HistoryDatas.empty());
    ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 5.0f), PLAYER, true, ""));
    EXPECT_EQ(w.history.Load().HistoryDatas.size(), 1u);
    // Just the one file: unlike a damaged history, an empty one leaves no copy aside.
    EXPECT_EQ(w.files.FilePaths(), std::vector<std::string>{HISTORY});
}

// Damaged files: each is read as far as it goes, named in the log with its reason, and kept aside,
// byte for byte, when the next finished run writes a new history.
TEST(HistorySaveLoadTest, AnUnreadableHistoryIsReadAsFarAsItGoesThenKeptAsideNeverOverwritten) {
    const Bytes good = TwoRunHistory();
    SaveFileReader reader(good, HISTORY);
    reader.Next("version");
    nlohmann::json list = reader.Next("list");
    const nlohmann::json totals = reader.Next("totals");
    // The first record stays good, so reading stops at the second and one record survives. The bad
    // month below is in record 0, which leaves none, even though record 1 is good.
    nlohmann::json badSecond = list;
    badSecond[1]["win"] = "yes";
    nlohmann::json badTime = list;
    badTime[0]["historyWhen"]["month"] = 13;
    nlohmann::json badTotals = totals;
    badTotals.erase("clearNum");
    // Byte 30 lies inside the list, as the expected reason shows, so the version before it is
    // still read.
    const Bytes flipped = WithBitFlipped(good, 30);

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
        // How many records Load must still return when it stops at the fault. The totals come
        // after the list, so a fault in them leaves both records.
        size_t recordsRead;
    };
    const std::vector<Case> cases{
        {"cut short", Bytes(good.begin(), good.end() - 10), "the totals: cut short", 2},
        {"a flipped bit", flipped, "the list of runs: damaged, its check value does not match", 0},
        {"version 999", Concat({Message(999), Message(list), Message(totals)}),
         "the version: the file has version 999, this game reads 1000", 0},
        {"a newer version", Concat({Message(1001), Message(list), Message(totals)}), "version 1001", 0},
        {"not a list", Concat({Message(1000), Message(totals), Message(totals)}),
         "the list of runs: expected a list, found object", 0},
        {"a bad second record", Concat({Message(1000), Message(badSecond), Message(totals)}),
         "HistoryDatas[1].win: expected true or false, found string", 1},
        {"a bad date", Concat({Message(1000), Message(badTime), Message(totals)}),
         "HistoryDatas[0].historyWhen.month: 13 is outside 1 to 12", 0},
        {"bad totals", Concat({Message(1000), Message(list), Message(badTotals)}),
         "the totals: HistoryWholeData.clearNum: missing", 2},
        {"no totals", Concat({Message(1000), Message(list)}), "the totals: missing", 2},
        {"garbage", Bytes{'G', 'I', 'F', '8', '9', 'a'}, "the version: damaged", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryWorld w;
        w.files.PutFile(HISTORY, c.bytes);

        const HistoryDataContainer shown = w.history.Load();
        EXPECT_EQ(shown.HistoryDatas.size(), c.recordsRead);
        EXPECT_THAT(w.history.LastLoadProblem(), HasSubstr(std::string(HISTORY) + ": "));
        EXPECT_THAT(w.history.LastLoadProblem(), HasSubstr(c.reason));
        EXPECT_TRUE(w.log.Contains(c.reason));

        // AddData finds the damage for itself, moves the file aside and then writes; the next test
        // calls it without a Load before it.
        ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::hard, 700.0f), PLAYER, true, ""));
        const std::string aside = "SaveData/History-unreadable-20261223-015544.dat";
        // Read gives an optional, so a missing file fails the comparison instead of being
        // dereferenced.
        EXPECT_EQ(w.files.Read(aside), c.bytes);
        EXPECT_TRUE(w.log.Contains("kept as " + aside));
        // The new history starts from what could be read, plus the run just finished.
        const HistoryDataContainer after = w.history.Load();
        // A good load clears the problem left by the damaged one.
        EXPECT_TRUE(w.history.LastLoadProblem().empty());
        EXPECT_EQ(after.HistoryDatas.size(), c.recordsRead + 1);
        EXPECT_EQ(after.HistoryDatas.back().data.gameTime, 700.0f);
    }
}

TEST(HistorySaveLoadTest, ASecondUnreadableFileInTheSameSecondGetsANameOfItsOwn) {
    HistoryWorld w;
    w.files.PutFile(HISTORY, Bytes{1});
    ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 1.0f), PLAYER, true, ""));
    // The clock is fixed, so this file would get the same stamp as the first; the suffix -2 keeps
    // the first from being replaced.
    w.files.PutFile(HISTORY, Bytes{2});
    ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 1.0f), PLAYER, true, ""));
    EXPECT_EQ(w.files.Read("SaveData/History-unreadable-20261223-015544.dat"), Bytes{1});
    EXPECT_EQ(w.files.Read("SaveData/History-unreadable-20261223-015544-2.dat"), Bytes{2});
}

TEST(HistorySaveLoadTest, AnUnreadableFileThatCannotBeMovedAsideIsLeftAloneAndTheRunIsReportedUnrecorded) {
    HistoryWorld w;
    const Bytes good = TwoRunHistory();
    const Bytes damaged(good.begin(), good.begin() + 20);
    w.files.PutFile(HISTORY, damaged);
    w.files.FailRenames(true);
    // Without the move, writing would destroy the old data, so the new run is given up instead.
    EXPECT_FALSE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 1.0f), PLAYER, true, ""));
    EXPECT_EQ(w.files.Read(HISTORY), damaged);
    EXPECT_THAT(w.notice.Message(), HasSubstr("SaveData/History.dat: this run was not recorded"));
    EXPECT_EQ(w.log.Count(ILog::Level::Error), 1);
}

TEST(HistorySaveLoadTest, AWriteKilledAtAnyStepKeepsThePreviousHistoryAndIsReported) {
    for (const Fault fault : {Fault::beforeWriting, Fault::midway, Fault::beforeRename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        HistoryWorld w;
        ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::normal, 1.0f), PLAYER, true, ""));
        // The first AddData has to come before this, since the fault is spent on the next write;
        // the one after it succeeds again.
        w.files.FailNextWrite(fault);
        EXPECT_FALSE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::hard, 2.0f), PLAYER, false, "slain"));
        EXPECT_THAT(w.notice.Message(), HasSubstr("SaveData/History.dat: could not be written"));
        EXPECT_TRUE(w.log.Contains("SaveData/History.dat: could not be written"));

        // A readable file with one record shows that the lost write did not touch it. The last
        // count below is 2 and not 3, so the failed run is not carried into a later save.
        const HistoryDataContainer read = w.history.Load();
        EXPECT_TRUE(w.history.LastLoadProblem().empty());
        ASSERT_EQ(read.HistoryDatas.size(), 1u);
        EXPECT_EQ(read.HistoryWholeData.clearNum, 1);
        // The next run writes again, over the leftovers of the dead write.
        ASSERT_TRUE(w.history.AddData(FinishedRun(Defs::DIFFICULTY_TYPE::hard, 3.0f), PLAYER, true, ""));
        EXPECT_EQ(w.history.Load().HistoryDatas.size(), 2u);
    }
}

TEST(HistorySaveLoadTest, TheStoredGoldenHistoryOfVersion1000StillLoads) {
    const std::string path = std::string(QB_TEST_DATA_DIR) + "/persistence/History-1000.dat";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string goldenText = ReadAll(in);
    const Bytes golden(goldenText.begin(), goldenText.end());
    // The stored file must equal what the current code writes, byte for byte. A change of
    // encoding, of a key, or of the runs and clock behind TwoRunHistory fails here, even if the
    // old file could still be loaded.
    EXPECT_EQ(golden, TwoRunHistory());

    HistoryWorld w;
    w.files.PutFile(HISTORY, golden);
    const HistoryDataContainer read = w.history.Load();
    ASSERT_EQ(read.HistoryDatas.size(), 2u);
    EXPECT_FALSE(read.HistoryDatas[1].win);
    EXPECT_EQ(read.HistoryDatas[1].deathReason, "slain");
    EXPECT_EQ(read.HistoryWholeData.fastestTime, HistoryWholeData::FASTEST_TIME_INITIAL);
    EXPECT_EQ(read.HistoryWholeData.playTime, 1100.0f);
}

}  // namespace
}  // namespace qb
