/*
 * Checks how the game's data folder is chosen and created. Locate derives a path from an optional
 * override and the environment, and Open also makes sure that the folder exists. The environment
 * comes in as a lookup function, so the tests do not depend on the variables of the machine they
 * run on.
 */
#include "host/services/GameDataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "TempFolder.h"

namespace qb {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The map is captured by value because the lookup outlives the argument. An unset variable gives
// nullopt and one set to nothing gives an empty text, so both can be tested.
GameDataFolder::EnvLookup Env(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(GameDataFolderTest, TheFolderComesFromTheOverrideThenXdgDataHomeThenHome) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> overridePath;
        std::map<std::string, std::string> env;
        std::filesystem::path expected;
    };
    // An override is used as it stands, while the other sources get the game's folder name
    // appended. An empty override and an empty or relative XDG_DATA_HOME fall through to the next
    // source.
    const Case cases[] = {
        {"override wins", "/srv/saves", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/srv/saves"},
        {"xdg", std::nullopt, {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/Quendrabask"},
        {"home", std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/Quendrabask"},
        {"empty xdg", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/Quendrabask"},
        {"relative xdg is ignored", std::nullopt, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
         "/h/.local/share/Quendrabask"},
        {"empty override", std::filesystem::path(), {{"HOME", "/h"}}, "/h/.local/share/Quendrabask"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameDataFolder::Locate(c.overridePath, Env(c.env)), c.expected);
    }
}

TEST(GameDataFolderTest, ARelativeOverrideIsTakenFromTheWorkingFolder) {
    // "saves/.." cancels out, so the result is absolute and normalized.
    EXPECT_EQ(GameDataFolder::Locate(std::filesystem::path("saves/../mine"), Env({})),
              std::filesystem::current_path() / "mine");
}

TEST(GameDataFolderTest, WithoutAnyHintTheErrorSaysHowToNameAFolder) {
    EXPECT_THAT([] { GameDataFolder::Locate(std::nullopt, Env({})); },
                ThrowsMessage<std::runtime_error>(HasSubstr("--save-dir")));
}

TEST(GameDataFolderTest, OpenCreatesTheFolderAndRefusesAFileInTheWay) {
    test::TempFolder temp;
    const auto opened = GameDataFolder::Open(std::nullopt, Env({{"XDG_DATA_HOME", temp.Path().string()}}));
    EXPECT_EQ(opened, temp.Path() / "Quendrabask");
    EXPECT_TRUE(std::filesystem::is_directory(opened));

    const auto blocked = temp.Path() / "file";
    // The temporary stream closes at the end of this statement, so the file exists before Open
    // meets it.
    std::ofstream(blocked) << "x";
    EXPECT_THAT([&] { GameDataFolder::Open(blocked, Env({})); },
                ThrowsMessage<std::runtime_error>(HasSubstr(blocked.string())));
}

}  // namespace
}  // namespace qb
