/*
 * Checks the preference store that lives in prefs.json: its format, when it writes, and what
 * becomes of a file that cannot be read or written. Most tests use a file system in memory that
 * can be told to fail, and open a second store on it to see what a restart would find. Two tests
 * repeat the main paths in a real temporary folder. The clock stands still, so the name under
 * which a damaged file is kept is known beforehand.
 */
#include "host/services/FilePreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "host/services/LocalFileSystem.h"

namespace qb {
namespace {

using Fault = MemoryFileSystem::WriteFault;
using ::testing::HasSubstr;

// The suffix is the time of the fixture's clock, 2024-01-02 03:04:05, so both must be changed
// together.
constexpr const char* BROKEN_NAME = "prefs.json.broken-20240102-030405";

class FilePreferenceStoreTest : public ::testing::Test {
protected:
    MemoryFileSystem files;
    MemoryLog log;
    FixedClock clock{LocalDateTime{2024, 1, 2, 3, 4, 5}};

    // Every call builds a new store over the same files, so it shows what was written and not what
    // an earlier store still holds in memory.
    FilePreferenceStore Open() { return FilePreferenceStore(files, log, clock); }
    nlohmann::json StoredJson() const { return nlohmann::json::parse(files.FileText("prefs.json").value()); }
};

TEST_F(FilePreferenceStoreTest, ValuesSurviveAReopenOnDiskInTheDocumentedFormat) {
    test::TempFolder folder;
    MemoryLog diskLog;
    LocalFileSystem disk(folder.Path(), diskLog);
    {
        // This store is destroyed before the next one opens, so the values read later can only
        // come from the disk.
        FilePreferenceStore store(disk, diskLog, clock);
        store.SetInt("ENVVER", 5);
        store.SetInt("ENVVALvolumeBGM", -3);
        store.SetString("AD_LAST_SHOWN", "2024/01/02 日本語");
    }
    FilePreferenceStore reopened(disk, diskLog, clock);
    EXPECT_EQ(reopened.GetInt("ENVVER"), 5);
    EXPECT_EQ(reopened.GetInt("ENVVALvolumeBGM"), -3);
    EXPECT_EQ(reopened.GetString("AD_LAST_SHOWN"), "2024/01/02 日本語");
    // The first open found no file at all, and that is not reported as an error.
    EXPECT_TRUE(diskLog.Entries().empty());

    const auto doc = nlohmann::json::parse(disk.Read("prefs.json").value());
    // The whole document is compared, so an added member or a changed nesting fails too.
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"format": 1,
        "ints": {"ENVVER": 5, "ENVVALvolumeBGM": -3}, "texts": {"AD_LAST_SHOWN": "2024/01/02 日本語"}})"));
}

TEST_F(FilePreferenceStoreTest, AKeyHoldsOneKindAndTheOtherKindReadsAsTheDefault) {
    auto store = Open();
    store.SetInt("K", 5);
    EXPECT_EQ(store.GetString("K", "none"), "none");
    EXPECT_EQ(store.GetInt("K", 9), 5);

    // Storing a text removes the integer of the same key. Without that the file would hold the key
    // in both groups, which the loader rejects as damage.
    store.SetString("K", "text");
    EXPECT_EQ(store.GetInt("K", 9), 9);
    EXPECT_EQ(store.GetString("K"), "text");
    EXPECT_TRUE(store.HasKey("K"));
    EXPECT_EQ(StoredJson()["ints"], nlohmann::json::object());

    store.DeleteKey("K");
    EXPECT_FALSE(store.HasKey("K"));
    EXPECT_FALSE(Open().HasKey("K"));
}

TEST_F(FilePreferenceStoreTest, AStoreThatCannotBeReadIsMovedAsideKeptReportedAndReplacedByDefaults) {
    struct Case {
        const char* content;
        const char* reported;
    };
    // An empty file counts as damaged, unlike an absent one. 3000000000 is whole but above the
    // int32_t limit of 2147483647, so it is refused and not cut down.
    for (const Case& c : {
             Case{"{\"format\": 1, \"ints\": {\"ENVVER\": 5", "parse error"},
             {"", "parse error"},
             {"[1, 2]", "expected an object"},
             {R"({"format": 1, "ints": {"ENVVER": "five"}})", "ints.ENVVER: found \"five\", expected a whole number"},
             {R"({"format": 1, "ints": {"ENVVER": 3000000000}})", "ints.ENVVER: found 3000000000"},
             {R"({"format": 1, "ints": {"ENVVER": 5.5}})", "ints.ENVVER: found 5.5"},
             {R"({"format": 1, "texts": {"A": 3}})", "texts.A: found 3, expected a text"},
             {R"({"format": 1, "ints": {"A": 1}, "texts": {"A": "x"}})", "texts.A: the key is also in ints"},
             {R"({"ints": {"A": 1}})", "format: missing"},
             {R"({"format": 2})", "format: found 2, expected 1"},
             {R"({"format": 1, "extra": true})", "extra: unknown member"},
         }) {
        SCOPED_TRACE(c.content);
        // A new file system also removes the file set aside by the previous case. Otherwise its
        // name would be taken and the next one would get a numbered name.
        files = MemoryFileSystem();
        log.Clear();
        files.PutFile("prefs.json", c.content);

        auto store = Open();
        EXPECT_FALSE(store.HasKey("ENVVER"));
        EXPECT_EQ(store.GetInt("ENVVER", 0), 0);
        EXPECT_FALSE(files.Exists("prefs.json"));
        EXPECT_EQ(files.FileText(BROKEN_NAME), c.content);
        // This has to stop the test on failure, because the lines below read the first entry.
        ASSERT_EQ(log.Count(ILog::Level::Error), 1);
        EXPECT_THAT(log.Entries()[0].line, HasSubstr("prefs.json: "));
        EXPECT_THAT(log.Entries()[0].line, HasSubstr(c.reported));
        EXPECT_THAT(log.Entries()[0].line, HasSubstr(BROKEN_NAME));

        // The next write starts a fresh store; the damaged one stays where it was put.
        store.SetInt("ENVVER", 5);
        EXPECT_EQ(Open().GetInt("ENVVER"), 5);
        EXPECT_EQ(files.FileText(BROKEN_NAME), c.content);
    }
}

TEST_F(FilePreferenceStoreTest, ADamagedStoreOnDiskIsRenamedAsideAndANewOneWrittenBesideIt) {
    test::TempFolder folder;
    LocalFileSystem disk(folder.Path(), log);
    // Two bytes of an unfinished object are enough to make the parse fail.
    ASSERT_TRUE(disk.WriteAtomic("prefs.json", {'{', '"'}));
    {
        FilePreferenceStore store(disk, log, clock);
        EXPECT_FALSE(store.HasKey("ENVVER"));
        store.SetInt("ENVVER", 5);
    }
    EXPECT_EQ(disk.Read(BROKEN_NAME), (std::vector<uint8_t>{'{', '"'}));
    EXPECT_EQ(FilePreferenceStore(disk, log, clock).GetInt("ENVVER"), 5);
    // Still one error after the second open: that one read the newly written file and had nothing
    // to report.
    EXPECT_EQ(log.Count(ILog::Level::Error), 1);
}

TEST_F(FilePreferenceStoreTest, EveryProblemOfADamagedStoreIsNamedInOneReport) {
    files.PutFile("prefs.json", R"({"format": 1, "ints": {"A": "x", "B": 1.5}, "texts": {"C": []}})");
    // The returned store is not needed; reading and reporting happen while it is constructed.
    Open();
    ASSERT_EQ(log.Entries().size(), 1U);
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("prefs.json: ints.A"));
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("prefs.json: ints.B"));
    EXPECT_THAT(log.Entries()[0].line, HasSubstr("prefs.json: texts.C"));
}

TEST_F(FilePreferenceStoreTest, AnEarlierDamagedStoreOfTheSameSecondIsNotOverwritten) {
    files.PutFile(BROKEN_NAME, "first damage");
    files.PutFile("prefs.json", "second damage");
    Open();
    EXPECT_EQ(files.FileText(BROKEN_NAME), "first damage");
    // The name is already taken, so "-2" is appended and both damaged files survive.
    EXPECT_EQ(files.FileText(std::string(BROKEN_NAME) + "-2"), "second damage");
}

TEST_F(FilePreferenceStoreTest, ADamagedStoreThatCannotBeRenamedIsCopiedAside) {
    files.PutFile("prefs.json", "garbage");
    files.FailRenames(true);
    Open();
    // Only renaming fails here, so the content can still be written under the other name.
    EXPECT_EQ(files.FileText(BROKEN_NAME), "garbage");
    EXPECT_TRUE(log.Contains("copied aside"));
}

TEST_F(FilePreferenceStoreTest, ADamagedStoreThatCannotBeKeptAsideIsNeverOverwritten) {
    files.PutFile("prefs.json", "garbage");
    files.FailRenames(true);
    files.FailEveryWrite(Fault::beforeWriting);
    auto store = Open();
    // Writes would work again from here on. That the file still keeps its content shows the store
    // remembers that it must not replace it.
    files.ClearFaults();

    store.SetInt("ENVVER", 5);
    // The value is usable for as long as this store lives, although it never reaches the file.
    EXPECT_EQ(store.GetInt("ENVVER"), 5);
    EXPECT_EQ(files.FileText("prefs.json"), "garbage");
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(log.Contains("not saved"));
}

TEST_F(FilePreferenceStoreTest, AFailedWriteKeepsThePreviousStoreAndIsRetriedWithTheNextChange) {
    // Wherever the write breaks off, the result must be the same: the new value 0 in memory and
    // the old value 5 in the file.
    for (const Fault fault : {Fault::beforeWriting, Fault::midway, Fault::beforeRename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        files = MemoryFileSystem();
        log.Clear();
        auto store = Open();
        store.SetInt("ENVVALvolumeSE", 5);

        files.FailNextWrite(fault);
        store.SetInt("ENVVALvolumeSE", 0);
        EXPECT_EQ(store.GetInt("ENVVALvolumeSE"), 0);
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_TRUE(log.Contains("could not be written"));
        // What a restart would find: the whole previous store.
        EXPECT_EQ(Open().GetInt("ENVVALvolumeSE"), 5);

        // Setting the same value again still writes, because the file is behind.
        store.SetInt("ENVVALvolumeSE", 0);
        // The unsaved mark is what makes this second, equal SetInt write; without it the call
        // would count as no change.
        EXPECT_FALSE(store.HasUnsavedChanges());
        EXPECT_EQ(Open().GetInt("ENVVALvolumeSE"), 0);
    }
}

TEST_F(FilePreferenceStoreTest, ALeftoverTemporaryFileFromACrashIsIgnored) {
    files.PutFile("prefs.json", R"({"format": 1, "ints": {"A": 1}})");
    // The text is cut off, so parsing it would log an error. The empty log below shows that it was
    // not taken for the store.
    files.PutFile("prefs.json.tmp", R"({"format": 1, "ints": {"A")");
    EXPECT_EQ(Open().GetInt("A"), 1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilePreferenceStoreTest, UnchangedValuesAreNotRewritten) {
    auto store = Open();
    store.SetInt("A", 1);
    store.SetString("B", "b");
    const int32_t writes = files.CompletedWrites();
    store.SetInt("A", 1);
    store.SetString("B", "b");
    // Deleting a key that does not exist changes nothing, so it must not write either.
    store.DeleteKey("missing");
    EXPECT_EQ(files.CompletedWrites(), writes);
}

TEST_F(FilePreferenceStoreTest, TextsThatAreNotUtf8AreRefusedAndNothingIsStored) {
    auto store = Open();
    // The byte 0xff cannot occur in UTF-8. Both the value and the key are checked, and the
    // exception comes before anything is changed in memory or on disk.
    EXPECT_THROW(store.SetString("A", "\xff\xfe"), std::invalid_argument);
    EXPECT_THROW(store.SetInt("\xff", 1), std::invalid_argument);
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_FALSE(files.Exists("prefs.json"));
}

}  // namespace
}  // namespace qb
