// Every text the game shows must be drawn by the game's fonts: no code point may fall back to a
// missing-glyph box. The texts are read from the string tables and catalogues in data/ as they stand,
// each language against the chain of shipped files it is drawn with (English in the Latin face with
// the Noto subset behind it, Japanese in the Noto subsets), so the test also guards the subsets.
#include "host/sdl/GlyphCoverage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "host/sdl/FontLocator.h"
#include "host/ui/Utf8.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

struct GameText {
    std::string where;
    std::string text;
    bool english = false;
};

// English texts are the fields "en" and "...EN" ("NameEN", "InstructionEN"); the rest is Japanese.
bool IsEnglishField(const std::string& key) { return key == "en" || key.ends_with("EN"); }

void CollectStrings(const nlohmann::json& value, const std::string& where, bool english, std::vector<GameText>& out) {
    if (value.is_string()) {
        out.push_back({where, value.get<std::string>(), english});
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) CollectStrings(value[i], where + "[" + std::to_string(i) + "]", english, out);
    } else if (value.is_object()) {
        for (const auto& [key, v] : value.items()) CollectStrings(v, where + "." + key, IsEnglishField(key), out);
    }
}

// Every string value of data/text/*.json and data/*.json, with the file and path it came from.
std::vector<GameText> GameTexts() {
    std::vector<GameText> out;
    for (const fs::path& dir : {fs::path(QB_DATA_DIR) / "text", fs::path(QB_DATA_DIR)}) {
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        std::ranges::sort(files);
        for (const fs::path& file : files) {
            std::ifstream in(file);
            const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
            if (json.is_discarded()) {
                ADD_FAILURE() << file << " is not valid JSON";
                continue;
            }
            CollectStrings(json, file.filename().string(), false, out);
        }
    }
    return out;
}

FontFace GameFont() {
    const auto face = ResolveGameFont("main", "", QB_DATA_DIR);
    if (!face) throw std::runtime_error("the game's font is not installed (fonts-noto-cjk)");
    return *face;
}

// The shipped files of a chain, without the installed families behind them.
std::vector<FontFace> ShippedChain(const std::string& chain) {
    const FontCatalogue catalogue = GameFontCatalogue(QB_DATA_DIR);
    std::vector<FontFace> out;
    for (const FontSlot& slot : ResolveFontChain(catalogue, chain, {(fs::path(QB_DATA_DIR) / "fonts").string(), QB_FONT_DIR})) {
        if (slot.file) out.push_back(*slot.file);
    }
    return out;
}

std::string Hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

void ExpectDrawnBy(const std::vector<FontFace>& chain, const std::vector<GameText>& texts, const std::string& chainName) {
    std::vector<std::string> strings;
    for (const GameText& t : texts) strings.push_back(t.text);
    for (const MissingGlyph& m : FindMissingGlyphs(chain, strings)) {
        ADD_FAILURE() << texts[m.text].where << ": " << Hex(m.codePoint) << " \"" << ui::EncodeUtf8(m.codePoint)
                      << "\" is not in the chain \"" << chainName << "\", in \"" << texts[m.text].text
                      << "\" (make the subsets again: tools/fonts/make-font-subsets.py)";
    }
}

TEST(GlyphCoverageTest, TheShippedFontsDrawEveryTextOfTheGameInItsLanguage) {
    const std::vector<GameText> texts = GameTexts();
    ASSERT_FALSE(texts.empty()) << "no texts in " << QB_DATA_DIR;
    std::vector<GameText> english, japanese;
    for (const GameText& t : texts) (t.english ? english : japanese).push_back(t);
    std::cout << "Checked " << english.size() << " English and " << japanese.size() << " Japanese texts.\n";
    const std::vector<FontFace> latin = ShippedChain("latin");
    ASSERT_EQ(latin.size(), 2u) << "Fresca (made by the build into " << QB_FONT_DIR << ") or the Noto subset is missing";
    EXPECT_NE(latin[0].path.find("Fresca-Regular"), std::string::npos) << latin[0].path;
    EXPECT_NE(latin[1].path.find(QB_DATA_DIR), std::string::npos) << latin[1].path;
    ExpectDrawnBy(latin, english, "latin");
    for (const char* chain : {"main", "title"}) {
        const std::vector<FontFace> faces = ShippedChain(chain);
        ASSERT_FALSE(faces.empty()) << chain;
        EXPECT_NE(faces[0].path.find(QB_DATA_DIR), std::string::npos) << "the chain " << chain << " does not start with a shipped file";
        ExpectDrawnBy(faces, japanese, chain);
    }
}

TEST(GlyphCoverageTest, TheSubsetHoldsTheCommonKanjiBeyondTheTexts) {
    // Characters of no text of the game today, that texts written tomorrow may well use.
    const std::vector<MissingGlyph> missing = FindMissingGlyphs(ShippedChain("main"), {"鬱憂麓璽 ぁゔヶ ＠￥ ①☆♪→"});
    EXPECT_TRUE(missing.empty()) << Hex(missing.front().codePoint);
    // And a rare one it leaves out, for the installed family behind it.
    EXPECT_EQ(FindMissingGlyphs(ShippedChain("main"), {"𠮷"}).size(), 1u);
}

TEST(GlyphCoverageTest, ReportsCodePointsTheFontLacksAndBrokenUtf8) {
    const std::vector<MissingGlyph> missing =
        FindMissingGlyphs(GameFont(), {"ok あ", "private \xEE\x80\x80 use", "cut \xE3\x81", "<sprite index=3>\n\t"});
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].text, 1u);
    EXPECT_EQ(missing[0].codePoint, U'\uE000');
    EXPECT_EQ(missing[1].text, 2u);
    EXPECT_EQ(missing[1].codePoint, ui::REPLACEMENT_CHARACTER);
}

TEST(GlyphCoverageTest, AFontThatCannotBeOpenedIsAnError) {
    EXPECT_THROW(FindMissingGlyphs({"/nonexistent/font.ttf", 0}, {"a"}), std::runtime_error);
}

}  // namespace
}  // namespace qb
