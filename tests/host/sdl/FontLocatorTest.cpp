/*
 * Checks how a font name becomes a file on disk, first by querying installed families directly,
 * then through the fallback order in a scratch directory; the installed-family cases need the Noto
 * CJK fonts on the machine.
 */
#include "host/sdl/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qb {
namespace {

TEST(FontLocatorTest, FindsTheJapaneseFaceOfTheInstalledFamily) {
    const auto face = FindInstalledFont(GAME_FONT_FAMILY);
    ASSERT_TRUE(face.has_value()) << "fonts-noto-cjk is not installed";
    EXPECT_NE(face->path.find("NotoSansCJK"), std::string::npos) << face->path;
    EXPECT_EQ(face->index, 0);
}

TEST(FontLocatorTest, AnUnknownFamilyIsNotAnsweredWithAStandIn) {
    EXPECT_FALSE(FindInstalledFont("No Such Family Anywhere").has_value());
}

TEST(FontLocatorTest, ASettingWinsThenAShippedFileThenTheInstalledFamily) {
    const auto dir = std::filesystem::temp_directory_path() / "qb-font-locator-test";
    std::filesystem::create_directories(dir / "fonts");
    // The text written here is no font data, so these expectations hold only while resolving picks
    // a path without parsing the file.
    std::ofstream(dir / "fonts" / "main.ttf") << "stand-in";
    std::ofstream(dir / "mine.otf") << "stand-in";

    EXPECT_EQ(ResolveGameFont("main", (dir / "mine.otf").string(), dir.string())->path, (dir / "mine.otf").string());
    EXPECT_EQ(ResolveGameFont("main", "", dir.string())->path, (dir / "fonts" / "main.ttf").string());
    // A setting naming a missing file yields nothing, even though fonts/main.ttf exists to fall
    // back on.
    EXPECT_FALSE(ResolveGameFont("main", (dir / "missing.ttf").string(), dir.string()).has_value());
    // No bold file was written to fonts, so the empty setting falls through to the installed
    // family.
    const auto installed = ResolveGameFont("bold", "", dir.string());
    ASSERT_TRUE(installed.has_value());
    EXPECT_NE(installed->path.find("Bold"), std::string::npos) << installed->path;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb
