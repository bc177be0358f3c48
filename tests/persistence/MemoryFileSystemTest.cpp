/*
 * Checks that the in-memory file system fails the way a real disk would, since other tests rely on
 * it to imitate crashes. An atomic write goes to a ".tmp" file beside the target and then replaces
 * the target by a rename, so a fault at any step must leave the former content readable. Faults
 * are armed for one write or for all writes until ClearFaults, and paths are normalised or refused
 * before anything is stored.
 */
#include "host/null/MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

using Fault = MemoryFileSystem::WriteFault;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(MemoryFileSystemTest, EachInjectedFaultKeepsThePreviousFileAndLeavesWhatThatCrashWould) {
    struct Case {
        Fault fault;
        std::optional<std::string> tempLeft;
    };
    // Dying midway leaves the first half of the new bytes, "new " out of "new save"; dying before
    // the rename leaves the whole text in the temporary file. With nullopt there must be no
    // temporary file.
    for (const Case& c : {Case{Fault::beforeWriting, std::nullopt}, {Fault::midway, "new "},
                         {Fault::beforeRename, "new save"}}) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        MemoryFileSystem files;
        ASSERT_TRUE(files.CreateFolder("SaveData"));
        ASSERT_TRUE(files.WriteAtomic("SaveData/AutoSave.dat", Bytes("old")));

        files.FailNextWrite(c.fault);
        EXPECT_FALSE(files.WriteAtomic("SaveData/AutoSave.dat", Bytes("new save")));
        EXPECT_EQ(files.FileText("SaveData/AutoSave.dat"), "old");
        EXPECT_EQ(files.FileText("SaveData/AutoSave.dat.tmp"), c.tempLeft);

        // The fault was for one write only; the next one replaces the file and clears the leftovers.
        EXPECT_TRUE(files.WriteAtomic("SaveData/AutoSave.dat", Bytes("new save")));
        EXPECT_EQ(files.FileText("SaveData/AutoSave.dat"), "new save");
        EXPECT_FALSE(files.Exists("SaveData/AutoSave.dat.tmp"));
    }
}

TEST(MemoryFileSystemTest, AStandingFaultFailsEveryWriteUntilCleared) {
    MemoryFileSystem files;
    files.FailEveryWrite(Fault::beforeRename);
    EXPECT_FALSE(files.WriteAtomic("a", Bytes("1")));
    EXPECT_FALSE(files.WriteAtomic("a", Bytes("2")));
    EXPECT_FALSE(files.Exists("a"));
    files.ClearFaults();
    EXPECT_TRUE(files.WriteAtomic("a", Bytes("3")));
    // The two failed writes are not counted.
    EXPECT_EQ(files.CompletedWrites(), 1);
}

TEST(MemoryFileSystemTest, RefusesTheSamePathsAsTheDiskAndNeedsTheParentFolder) {
    MemoryFileSystem files;
    EXPECT_FALSE(files.WriteAtomic("../prefs.json", Bytes("x")));
    EXPECT_FALSE(files.WriteAtomic("/prefs.json", Bytes("x")));
    // The path itself is acceptable; it is refused because SaveData does not exist yet.
    EXPECT_FALSE(files.WriteAtomic("SaveData/AutoSave.dat", Bytes("x")));
    EXPECT_TRUE(files.FilePaths().empty());

    EXPECT_TRUE(files.CreateFolder("SaveData"));
    EXPECT_TRUE(files.WriteAtomic("./SaveData/AutoSave.dat", Bytes("x")));
    EXPECT_EQ(files.FilePaths(), std::vector<std::string>{"SaveData/AutoSave.dat"});
}

TEST(MemoryFileSystemTest, FailingRenamesRemovesAndReadsChangeNothing) {
    MemoryFileSystem files;
    files.PutFile("a", "A");
    files.FailRenames(true);
    files.FailRemoves(true);
    files.FailReads(true);
    EXPECT_FALSE(files.Rename("a", "b"));
    EXPECT_FALSE(files.Remove("a"));
    EXPECT_FALSE(files.Read("a").has_value());
    // The faults are lifted before looking, so that a failing read cannot hide what the store
    // holds.
    files.ClearFaults();
    EXPECT_EQ(files.FileText("a"), "A");
    EXPECT_FALSE(files.Exists("b"));
}

}  // namespace
}  // namespace qb
