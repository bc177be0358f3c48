/*
 * Runs LocalFileSystem against the real disk inside a temporary folder. Its root is the subfolder
 * data, which leaves room beside it for a file that a path leaving the root would reach. A write
 * goes to a temporary file that then replaces the target, so the tests look at the target and at
 * the .tmp name beside it. Failures come back as false, and several must also show up in the log.
 */
#include "host/services/LocalFileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "host/null/MemoryLog.h"

namespace qb {
namespace {

using ::testing::HasSubstr;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string ReadDisk(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalFileSystemTest : public ::testing::Test {
protected:
    test::TempFolder outer;
    // Order matters: root is built from outer, and files from root and log, so each is declared
    // after what it uses.
    std::filesystem::path root = outer.Path() / "data";
    MemoryLog log;
    LocalFileSystem files{root, log};

    // Runs after files is constructed, so building a LocalFileSystem must not need the root folder
    // to exist.
    void SetUp() override { std::filesystem::create_directories(root); }
};

TEST_F(LocalFileSystemTest, WrittenFilesReadBackAndReplaceTheOldOneWithoutLeavingATemporaryFile) {
    ASSERT_TRUE(files.CreateFolder("SaveData"));
    ASSERT_TRUE(files.WriteAtomic("SaveData/AutoSave.dat", Bytes("first")));
    ASSERT_TRUE(files.WriteAtomic("SaveData/AutoSave.dat", Bytes("second, longer")));

    EXPECT_TRUE(files.Exists("SaveData/AutoSave.dat"));
    EXPECT_EQ(files.Read("SaveData/AutoSave.dat"), Bytes("second, longer"));
    EXPECT_EQ(ReadDisk(root / "SaveData" / "AutoSave.dat"), "second, longer");
    EXPECT_FALSE(std::filesystem::exists(root / "SaveData" / "AutoSave.dat.tmp"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalFileSystemTest, AFailedRenameLeavesTheOldFileAndNoTemporaryFile) {
    // A folder with something in it cannot be replaced by a file, so the last step of the write fails
    // after the temporary file was complete.
    ASSERT_TRUE(files.CreateFolder("Blocked/inside"));
    EXPECT_FALSE(files.WriteAtomic("Blocked", Bytes("new")));

    EXPECT_TRUE(std::filesystem::is_directory(root / "Blocked" / "inside"));
    EXPECT_FALSE(std::filesystem::exists(root / "Blocked.tmp"));
    EXPECT_THAT(log.Lines(), ::testing::Contains(HasSubstr("previous file is unchanged")));
}

TEST_F(LocalFileSystemTest, AWriteIntoAMissingFolderFailsAndCreatesNothing) {
    // WriteAtomic does not make parent folders; CreateFolder has to come first, as in the first
    // test.
    EXPECT_FALSE(files.WriteAtomic("NoSuchFolder/AutoSave.dat", Bytes("x")));
    EXPECT_FALSE(std::filesystem::exists(root / "NoSuchFolder"));
    EXPECT_TRUE(log.Contains("NoSuchFolder/AutoSave.dat"));
}

TEST_F(LocalFileSystemTest, PathsThatLeaveTheDataFolderTouchNothingOutsideIt) {
    const std::filesystem::path outside = outer.Path() / "outside.txt";
    {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the checks begin.
        std::ofstream(outside) << "keep me";
    }
    // Three ways out of data: a leading .., an absolute path, and a .. that climbs past the folder
    // named before it, so SaveData/../../outside.txt ends beside data.
    for (const std::string& path : std::vector<std::string>{"../outside.txt", outside.string(), "SaveData/../../outside.txt"}) {
        SCOPED_TRACE(path);
        // Without this, a refusal logged for the previous path would satisfy the check at the end
        // of the loop.
        log.Clear();
        EXPECT_FALSE(files.WriteAtomic(path, Bytes("overwritten")));
        EXPECT_FALSE(files.Read(path).has_value());
        EXPECT_FALSE(files.Exists(path));
        EXPECT_FALSE(files.Remove(path));
        EXPECT_FALSE(files.Rename(path, "stolen.txt"));
        EXPECT_FALSE(files.Rename("whatever", path));
        EXPECT_FALSE(files.CreateFolder(path));
        EXPECT_TRUE(log.Contains("refused"));
    }
    EXPECT_EQ(ReadDisk(outside), "keep me");
    EXPECT_FALSE(std::filesystem::exists(root / "stolen.txt"));
}

TEST_F(LocalFileSystemTest, RemoveIsQuietForAMissingFileAndRenameReplacesTheTarget) {
    // True means that the file is gone afterwards, so having nothing to delete is a success.
    EXPECT_TRUE(files.Remove("never-written.dat"));
    ASSERT_TRUE(files.WriteAtomic("a.dat", Bytes("A")));
    ASSERT_TRUE(files.WriteAtomic("b.dat", Bytes("B")));

    EXPECT_TRUE(files.Rename("a.dat", "b.dat"));
    EXPECT_FALSE(files.Exists("a.dat"));
    EXPECT_EQ(files.Read("b.dat"), Bytes("A"));
    // a.dat was moved away above, so there is no source; unlike Remove, Rename treats that as a
    // failure.
    EXPECT_FALSE(files.Rename("a.dat", "c.dat"));

    EXPECT_TRUE(files.Remove("b.dat"));
    EXPECT_FALSE(files.Exists("b.dat"));
}

TEST_F(LocalFileSystemTest, CreateFolderMakesEveryStepAndFailsWhenAFileIsInTheWay) {
    EXPECT_TRUE(files.CreateFolder("a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b" / "c"));
    // A folder that is already there counts as success, so asking again does no harm.
    EXPECT_TRUE(files.CreateFolder("a/b/c"));

    ASSERT_TRUE(files.WriteAtomic("plain", Bytes("x")));
    EXPECT_FALSE(files.CreateFolder("plain"));
    EXPECT_FALSE(files.CreateFolder("plain/sub"));
}

}  // namespace
}  // namespace qb
