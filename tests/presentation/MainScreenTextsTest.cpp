/*
 * Checks that the main screen's texts load as shipped and that a damaged file is refused with an
 * exact message. Each test parses the shipped JSON, and the damaging ones alter that copy in
 * memory. The result is written to a temporary data folder, loaded through MainScreenTexts, and
 * the problems it reports are compared with the expected ones. The shipped file itself is only
 * read.
 */
#include "presentation/main/MainScreenTexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/TempFolder.h"
#include "rules/DataFileError.h"

namespace qb::presentation {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Parses anew on each call, so a caller may damage its copy without touching the next case.
Json ShippedFile() {
    std::ifstream in(fs::path(QB_DATA_DIR) / MainScreenTexts::FILE_NAME, std::ios::binary);
    return Json::parse(in);
}

// The problems of a data folder whose text/MainScreen.json is `file`.
std::vector<std::string> ProblemsOf(const Json& file) {
    const test::TempFolder folder;
    // An ofstream does not create missing directories, so the text folder has to exist before the
    // file is opened.
    fs::create_directories(folder.Path() / "text");
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before the loader below reads it.
    std::ofstream(folder.Path() / MainScreenTexts::FILE_NAME, std::ios::binary) << file.dump(2);
    try {
        MainScreenTexts texts(folder.Path());
    } catch (const DataFileError& e) {
        // Only DataFileError is turned into a list; another exception escapes and fails the test.
        return e.Problems();
    }
    return {};
}

// The panels' words: the resistance captions, symbols and layout names, the attack remarks, the announcement
// line's word, the ATK of a player who cannot act, the raised rank's mark and the information window's labels.
constexpr const char* PANEL_WORDS[] = {
    "RegistFire", "RegistIce", "RegistThunder", "RegistCurse", "RegistSilence", "RegistParalyze", "RegistPoison",
    "RegistDarkness", "RemarkFire", "RemarkIce", "RemarkThunder", "RemarkCurse", "RemarkPoison", "RemarkDarkness",
    "RemarkParalyze", "RemarkSilence", "RemarkDeath", "RemarkTopple", "RemarkPenetration", "RemarkBuff", "RemarkDebuff",
    "RemarkHeal", "EnemyNext", "RegistSymbolWeak", "RegistSymbolNone", "RegistSymbolOne", "RegistSymbolStrong",
    "RegistLayoutA", "RegistLayoutB", "PlayerCannotAct", "EnemyRankAbove", "InfoHP", "InfoAtk", "InfoDef",
};

TEST(MainScreenTextsTest, TheShippedFileLoads) { EXPECT_THAT(ProblemsOf(ShippedFile()), ::testing::IsEmpty()); }

TEST(MainScreenTextsTest, AFileWithoutOneOfThePanelsWordsIsRefusedNamingFileAndKey) {
    for (const std::string key : PANEL_WORDS) {
        Json file = ShippedFile();
        Json& list = file["Texts"];
        const auto before = list.size();
        // The list is a reference into the file, so erasing here changes what ProblemsOf writes.
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Json& r) { return r["ID"] == key; }), list.end());
        // Exactly one record must have gone: a key that is absent or present twice in the shipped
        // file stops the test here.
        ASSERT_EQ(list.size() + 1, before) << key;
        EXPECT_THAT(ProblemsOf(file),
                    ::testing::ElementsAre("text/MainScreen.json: Texts: " + key + ": no record, expected one with jp and en"))
            << key;
    }
}

TEST(MainScreenTextsTest, ADamagedWordIsRefusedNamingFileRecordAndField) {
    struct Case {
        const char* key;
        const char* field;
        Json value;
        std::string problem;
    };
    // One case for each kind of damage: an empty text, a value of the wrong type, and a
    // placeholder in a text that takes no values.
    const Case cases[] = {
        {"RemarkPenetration", "jp", "", "empty, expected a text"},
        {"RegistPoison", "en", 3, "found number, expected a text"},
        {"EnemyNext", "jp", "Next {0}", "placeholder {0}, but this text takes 0 values"},
    };
    for (const Case& c : cases) {
        Json file = ShippedFile();
        // The message names the record by its position, so it is searched for rather than fixed
        // here. An unknown key ends in the exception at() throws past the last record.
        size_t index = 0;
        while (file["Texts"].at(index)["ID"] != c.key) ++index;
        file["Texts"][index][c.field] = c.value;
        // If EnemyNext stood at position 4, the one problem expected would be
        // "text/MainScreen.json: Texts[4] (EnemyNext).jp: placeholder {0}, but this text takes 0
        // values".
        EXPECT_THAT(ProblemsOf(file), ::testing::ElementsAre("text/MainScreen.json: Texts[" + std::to_string(index) + "] (" +
                                                              c.key + ")." + c.field + ": " + c.problem))
            << c.key;
    }
}

}  // namespace
}  // namespace qb::presentation
