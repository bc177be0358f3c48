/*
 * Checks the rule that turns a path into one relative to the data folder, or refuses it when it
 * could lead outside or names no entry in the folder.
 */
#include "host/services/RelativePath.h"

#include <gtest/gtest.h>

#include <vector>

namespace qb {
namespace {

TEST(RelativePathTest, PathsInsideTheFolderAreNormalised) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Two dots are a step to the parent only as a whole segment, so "a..b" and "..c" are ordinary
    // names.
    for (const Case c : {Case{"prefs.json", "prefs.json"},
                         {"SaveData/AutoSave.dat", "SaveData/AutoSave.dat"},
                         {"./SaveData//./AutoSave.dat", "SaveData/AutoSave.dat"},
                         {"SaveData/", "SaveData"},
                         {"a..b/..c", "a..b/..c"}}) {
        SCOPED_TRACE(c.in);
        const auto normal = NormalizeRelativePath(c.in);
        ASSERT_TRUE(normal.has_value());
        EXPECT_EQ(*normal, c.out);
    }
}

TEST(RelativePathTest, PathsThatCouldReachOutsideTheFolderAreRefused) {
    // "SaveData/.." stays inside but names the folder itself, so it is refused like ".". The last
    // entry gives its length of 3, because a plain literal would end at the embedded null.
    for (const std::string& bad : std::vector<std::string>{"", ".", "./", "/etc/passwd", "//server/share", "..", "../prefs.json",
                                  "SaveData/../../prefs.json", "SaveData/..", "a/b/../../../c",
                                  "..\\prefs.json", "SaveData\\AutoSave.dat", std::string("a\0b", 3)}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(NormalizeRelativePath(bad).has_value());
    }
}

}  // namespace
}  // namespace qb
