/*
 * Checks the loading of the five text files together, from the shipped folder and from folders
 * with missing or broken files. A store either loads or throws one DataFileError whose list
 * gathers the problems of the different files, so the tests compare that list. The test that
 * damages files works on a temporary copy and leaves the shipped data alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "ShippedTexts.h"
#include "rules/DataFileError.h"
#include "text/GameString.h"
#include "text/InstructionBalloonManager.h"
#include "text/JobText.h"
#include "text/StringGetter.h"
#include "text/TextStore.h"
#include "text/TipsManager.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using testing_texts::ShippedTexts;

// A copy of the shipped data folder's texts, removed when the test ends.
class TextFolderCopy {
public:
    // The file names are relative and begin with the text folder, so that folder must exist before
    // the copying starts. The random number keeps test runs at the same time apart.
    TextFolderCopy() {
        std::random_device seed;
        root = fs::temp_directory_path() / ("qb_text_" + std::to_string(seed()));
        fs::create_directories(root / "text");
        for (const char* file : {TextStore::GAME_STRING_FILE, TextStore::STRING_GETTER_FILE, TextStore::JOB_TEXT_FILE,
                                 TextStore::TIPS_FILE, TextStore::INSTRUCTION_BALLOON_FILE}) {
            fs::copy_file(fs::path(QB_DATA_DIR) / file, root / file);
        }
    }
    ~TextFolderCopy() {
        // Takes the error code and drops it, because an exception leaving a destructor would end
        // the program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // A copy would own the same folder, and the first of the two destroyed would delete it under
    // the other.
    TextFolderCopy(const TextFolderCopy&) = delete;
    TextFolderCopy& operator=(const TextFolderCopy&) = delete;

    // The temporary stream is closed at the end of the statement, so the content is written out
    // before a store reads it. Binary mode keeps the bytes as given.
    void Write(const char* file, const std::string& content) const {
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << content;
    }
    const fs::path& Root() const { return root; }

private:
    fs::path root;
};

// An empty result means the store loaded; an exception of another type passes through and fails
// the test.
std::vector<std::string> ProblemsOf(const fs::path& folder) {
    try {
        TextStore store(folder);
    } catch (const DataFileError& e) {
        return e.Problems();
    }
    return {};
}

TEST(TextStoreTest, AllTextsListsEveryTextOfEveryTableInBothLanguages) {
    const std::vector<std::string> all = ShippedTexts().AllTexts();
    const size_t identifiers = GameString::Slots().size() + StringGetter::Slots().size() + JobText::Slots().size() +
                               TipsManager::Slots().size() + InstructionBalloonManager::Slots().size();
    // An identifier counts twice, once per language. Texts are neither merged nor left out: the
    // empty text counts too, and so does wording that two identifiers share.
    EXPECT_THAT(all, SizeIs(2 * identifiers));
    EXPECT_THAT(all, Contains("？？？"));
    EXPECT_THAT(all, Contains("汲み上げた"));
    EXPECT_THAT(all, Contains("Scooped"));
    EXPECT_THAT(all, Contains("(使用済み)"));
    EXPECT_THAT(all, Contains(HasSubstr("好奇心に任せて")));
    EXPECT_THAT(all, Contains("死ぬことは知ること。"));
    EXPECT_THAT(all, Contains("キャンセル"));
}

TEST(TextStoreTest, AFolderWithoutTextsNamesEveryMissingFile) {
    const std::vector<std::string> problems = ProblemsOf("/nonexistent/data");
    EXPECT_THAT(problems, SizeIs(5));
    EXPECT_THAT(problems, Contains(HasSubstr("text/GameString.json: cannot be read from /nonexistent/data/text/GameString.json")));
    EXPECT_THAT(problems, Contains(HasSubstr("text/StringGetter.json: cannot be read")));
    EXPECT_THAT(problems, Contains(HasSubstr("text/JobText.json: cannot be read")));
    EXPECT_THAT(problems, Contains(HasSubstr("text/Tips.json: cannot be read")));
    EXPECT_THAT(problems, Contains(HasSubstr("text/InstructionBalloon.json: cannot be read")));
}

TEST(TextStoreTest, ABrokenFileIsNamedAndTheOthersStillChecked) {
    const TextFolderCopy copy;
    // Makes sure the untouched copy loads, so the problems below come from the two files written
    // next.
    ASSERT_THAT(ProblemsOf(copy.Root()), SizeIs(0));
    copy.Write(TextStore::JOB_TEXT_FILE, R"({"Texts": [
        {"ID": "warrior", "jp": "戦士だ。", "en": "A warrior."},
        {"ID": "rogue", "jp": "盗賊だ。"},
        {"ID": "priest", "jp": "神官だ。", "en": "A priest."},
        {"ID": "tourist", "jp": "観光客だ。", "en": "A tourist."}]})");
    copy.Write(TextStore::GAME_STRING_FILE, "{");
    const std::vector<std::string> problems = ProblemsOf(copy.Root());
    EXPECT_THAT(problems, Contains("text/JobText.json: Texts[1] (rogue).en: missing, expected a text"));
    EXPECT_THAT(problems, Contains(AllOf(HasSubstr("text/GameString.json: not valid JSON"))));
    EXPECT_THAT(problems, SizeIs(2));
}

}  // namespace
}  // namespace qb
