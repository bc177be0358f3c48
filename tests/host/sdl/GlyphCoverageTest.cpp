// Every text the game shows must be drawn by the game's font: no code point may fall back to a
// missing-glyph box. The texts are read from the string tables in data/ as they stand.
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
};

void CollectStrings(const nlohmann::json& value, const std::string& where, std::vector<GameText>& out) {
    if (value.is_string()) {
        out.push_back({where, value.get<std::string>()});
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) CollectStrings(value[i], where + "[" + std::to_string(i) + "]", out);
    } else if (value.is_object()) {
        for (const auto& [key, v] : value.items()) CollectStrings(v, where + "." + key, out);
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
            CollectStrings(json, file.filename().string(), out);
        }
    }
    return out;
}

FontFace GameFont() {
    const auto face = ResolveGameFont("main", "", QB_DATA_DIR);
    if (!face) throw std::runtime_error("the game's font is not installed (fonts-noto-cjk)");
    return *face;
}

std::string Hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

TEST(GlyphCoverageTest, TheGameFontDrawsEveryTextOfTheGame) {
    std::vector<GameText> texts = GameTexts();
    if (texts.empty()) {
        // No string tables yet: a sample of what they will hold, in both languages.
        for (const char* t : {"攻撃", "回避！", "行動不能", "ブロック！", "Dodged!", "Incapacitated", "○ － ◎ ×",
                              "<color=lightblue><size=16>Next</size></color> 炎の剣 12", "（使用済み）", "(Already used)",
                              "　防御貫通", "ゲームオーバー", "レベル 3 / 10", "¥1,234 — 100%", "「はい」『いいえ』・…"}) {
            texts.push_back({"sample", t});
        }
        std::cout << "No string tables in " << QB_DATA_DIR << " yet; checked a sample of Japanese and English.\n";
    }
    std::vector<std::string> strings;
    for (const GameText& t : texts) strings.push_back(t.text);
    std::cout << "Checked " << strings.size() << " texts.\n";
    const std::vector<MissingGlyph> missing = FindMissingGlyphs(GameFont(), strings);
    for (const MissingGlyph& m : missing) {
        ADD_FAILURE() << texts[m.text].where << ": " << Hex(m.codePoint) << " \"" << ui::EncodeUtf8(m.codePoint)
                      << "\" is not in the font, in \"" << texts[m.text].text << "\"";
    }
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
