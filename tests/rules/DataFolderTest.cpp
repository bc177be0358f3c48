/*
 * Pins the order in which ResolveDataFolder picks a folder: the command line, then the setting,
 * then QB_DEFAULT_DATA_DIR, with an empty path passed over just like one that was left out.
 */
#include <gtest/gtest.h>

#include "rules/DataFolder.h"

namespace qb {
namespace {

TEST(DataFolderTest, TheCommandLineWinsThenTheSettingThenTheShippedFolder) {
    const std::filesystem::path shipped(QB_DEFAULT_DATA_DIR);
    EXPECT_EQ(ResolveDataFolder("/cli", "/setting"), "/cli");
    EXPECT_EQ(ResolveDataFolder(std::nullopt, "/setting"), "/setting");
    EXPECT_EQ(ResolveDataFolder(std::nullopt), shipped);
    // An empty path counts as not given.
    EXPECT_EQ(ResolveDataFolder(std::filesystem::path(), "/setting"), "/setting");
    EXPECT_EQ(ResolveDataFolder(std::filesystem::path(), std::filesystem::path()), shipped);
}

}  // namespace
}  // namespace qb
