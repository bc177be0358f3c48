/*
 * Checks how JSON becomes a text table and how faults in it are reported. The loader compares the
 * records with a list of slots, which gives each identifier's number, name, count of values and
 * whether its text is the empty one. Good input gives a table looked up by number; bad input gives
 * one DataFileError with a list of problems that name the file and the place in it. Most JSON here
 * is built from a few good records with one left out, added or replaced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/DataFileError.h"
#include "text/TextTableLoader.h"

namespace qb {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::ThrowsMessage;

// A table of four identifiers: the empty text, a plain word, a text with one value, one with two.
constexpr std::array<TextSlot, 4> SLOTS{{
    {0, "Empty", 0, true},
    {1, "Greeting", 0, false},
    {2, "Gold", 1, false},
    {3, "Pair", 2, false},
}};

const std::string EMPTY = R"({"ID": "Empty", "jp": "", "en": ""})";
const std::string GREETING = R"({"ID": "Greeting", "jp": "こんにちは", "en": "Hello"})";
const std::string GOLD = R"({"ID": "Gold", "jp": "金{0}を得る", "en": "Gain {0} Gold"})";
// In a raw string the backslash and the n stay two characters, so this is a JSON escape, which the
// parser turns into a line break in the loaded text.
const std::string PAIR = R"({"ID": "Pair", "jp": "{0}のダメージ\n金{1}", "en": "{0} damage, {1} gold"})";

// Joins the records with commas inside the Texts list and checks nothing, so a test can leave out,
// repeat or spoil a record and know its index by counting from zero.
std::string Table(const std::vector<std::string>& records) {
    std::string out = R"({"Texts": [)";
    for (size_t i = 0; i < records.size(); ++i) out += (i == 0 ? "" : ", ") + records[i];
    return out + "]}";
}

// An empty list means the JSON was accepted, so a test that expects a problem fails on it.
std::vector<std::string> ProblemsOf(const std::string& json) {
    try {
        TextTableLoader::Load("text/t.json", json, SLOTS);
    } catch (const DataFileError& e) {
        return e.Problems();
    }
    return {};
}

// Pair comes first in the file yet is found as 3, its number in the slots, so the order of the
// records does not matter. Get returns the text with its places unfilled; Format puts 20 and 150
// into them.
TEST(TextTableLoaderTest, AWellFormedTableGivesEveryTextByIdentifierInEitherOrder) {
    const TextTable table = TextTableLoader::Load("text/t.json", Table({PAIR, GOLD, EMPTY, GREETING}), SLOTS);
    EXPECT_EQ(table.FileName(), "text/t.json");
    EXPECT_EQ(table.Get(0, Defs::LANGUAGE::en), "");
    EXPECT_EQ(table.Get(1, Defs::LANGUAGE::jp), "こんにちは");
    EXPECT_EQ(table.Get(1, Defs::LANGUAGE::en), "Hello");
    EXPECT_EQ(table.Get(3, Defs::LANGUAGE::jp), "{0}のダメージ\n金{1}");
    EXPECT_EQ(table.Format(3, Defs::LANGUAGE::en, std::vector<FormatValue>{20, 150}), "20 damage, 150 gold");
}

// The index in square brackets is the record's position counted from zero, so a record added after
// the four good ones is Texts[4]. The identifier follows in parentheses once it is known; if it is
// unknown, missing or not a string, the index stands alone. A duplicate points back to the first
// record, here Texts[1].
TEST(TextTableLoaderTest, EachBrokenTableIsReportedWithFileIdentifierAndField) {
    struct Case {
        const char* what;
        std::string json;
        std::string problem;
    };
    // The allowed places follow from the slot: Gold takes one value, so it must show {0} and may
    // not show {1}, and Greeting takes none. Offsets count bytes, so the stray brace in Hello} is
    // at byte 5. Repeating a key in the last record checks that the index names the record
    // concerned.
    const std::vector<Case> cases{
        {"missing language", Table({EMPTY, R"({"ID": "Greeting", "jp": "こんにちは"})", GOLD, PAIR}),
         "text/t.json: Texts[1] (Greeting).en: missing, expected a text"},
        {"text not a string", Table({EMPTY, R"({"ID": "Greeting", "jp": 5, "en": "Hello"})", GOLD, PAIR}),
         "text/t.json: Texts[1] (Greeting).jp: found number, expected a text"},
        {"empty text", Table({EMPTY, R"({"ID": "Greeting", "jp": "こんにちは", "en": ""})", GOLD, PAIR}),
         "text/t.json: Texts[1] (Greeting).en: empty, expected a text"},
        {"the empty text is not empty", Table({R"({"ID": "Empty", "jp": "x", "en": ""})", GREETING, GOLD, PAIR}),
         "text/t.json: Texts[0] (Empty).jp: found \"x\", expected the empty text"},
        {"unknown identifier", Table({EMPTY, GREETING, GOLD, PAIR, R"({"ID": "Greting", "jp": "a", "en": "b"})"}),
         "text/t.json: Texts[4].ID: unknown identifier \"Greting\""},
        {"identifier not a string", Table({EMPTY, GREETING, GOLD, PAIR, R"({"ID": 1, "jp": "a", "en": "b"})"}),
         "text/t.json: Texts[4].ID: found number, expected an identifier"},
        {"identifier missing", Table({EMPTY, GREETING, GOLD, PAIR, R"({"jp": "a", "en": "b"})"}),
         "text/t.json: Texts[4].ID: missing, expected an identifier"},
        {"duplicate identifier", Table({EMPTY, GREETING, GOLD, PAIR, R"({"ID": "Greeting", "jp": "やあ", "en": "Hi"})"}),
         "text/t.json: Texts[4] (Greeting).ID: duplicate, first given at Texts[1]"},
        {"missing identifier", Table({EMPTY, GREETING, GOLD}),
         "text/t.json: Texts: Pair: no record, expected one with jp and en"},
        {"unknown field", Table({EMPTY, R"({"ID": "Greeting", "jp": "こんにちは", "en": "Hello", "fr": "Salut"})", GOLD, PAIR}),
         "text/t.json: Texts[1] (Greeting).fr: unknown field, expected ID, jp or en"},
        {"key given twice", Table({EMPTY, R"({"ID": "Greeting", "jp": "こんにちは", "en": "Hello", "jp": "やあ"})", GOLD, PAIR}),
         "text/t.json: Texts[1] (Greeting).jp: given more than once in the record"},
        {"key given twice in a later record",
         Table({EMPTY, GREETING, GOLD, R"({"ID": "Pair", "en": "{0} damage, {1} gold", "jp": "{0}と{1}", "en": "x"})"}),
         "text/t.json: Texts[3] (Pair).en: given more than once in the record"},
        {"list given twice", R"({"Texts": [], "Texts": []})", "text/t.json: Texts: given more than once"},
        {"malformed placeholder", Table({EMPTY, GREETING, R"({"ID": "Gold", "jp": "金{x}を得る", "en": "Gain {0} Gold"})", PAIR}),
         "text/t.json: Texts[2] (Gold).jp: bad placeholder \"{x}\" at byte 3, expected {0}, {1}, ..."},
        {"stray brace", Table({EMPTY, R"({"ID": "Greeting", "jp": "こんにちは", "en": "Hello}"})", GOLD, PAIR}),
         "text/t.json: Texts[1] (Greeting).en: stray \"}\" at byte 5"},
        {"placeholder the code does not fill", Table({EMPTY, GREETING, R"({"ID": "Gold", "jp": "金{0}を得る", "en": "Gain {1} Gold"})", PAIR}),
         "text/t.json: Texts[2] (Gold).en: placeholder {1}, but this text takes 1 value"},
        {"placeholder in a plain word", Table({EMPTY, R"({"ID": "Greeting", "jp": "こんにちは{0}", "en": "Hello"})", GOLD, PAIR}),
         "text/t.json: Texts[1] (Greeting).jp: placeholder {0}, but this text takes 0 values"},
        {"value the text never shows", Table({EMPTY, GREETING, GOLD, R"({"ID": "Pair", "jp": "{0}のダメージ", "en": "{0} damage, {1} gold"})"}),
         "text/t.json: Texts[3] (Pair).jp: lacks placeholder {1}, this text takes 2 values"},
        {"record not an object", Table({EMPTY, GREETING, GOLD, PAIR, R"("Hello")"}),
         "text/t.json: Texts[4]: found string, expected an object with ID, jp and en"},
        {"no list", R"({"Text": []})", "text/t.json: Texts: missing, expected a list of texts"},
        {"list not a list", R"({"Texts": {}})", "text/t.json: Texts: found object, expected a list of texts"},
        {"unknown top-level field", R"({"Texts": [], "Version": 1})", "text/t.json: Version: unknown field, expected Texts"},
        {"not an object", R"([1, 2])", "text/t.json: found array, expected an object with the list Texts"},
        {"not JSON", R"({"Texts": [)", "text/t.json: not valid JSON: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Looks for the expected problem among those found, since one table may have more. Words
        // after the expected part, such as the parser's own message, are not compared.
        EXPECT_THAT(ProblemsOf(c.json), Contains(HasSubstr(c.problem)));
    }
}

TEST(TextTableLoaderTest, EveryProblemOfTheFileIsListedInOneError) {
    // Greeting lacks its English text, Gold lacks {0} in Japanese and Pair has no record.
    // ElementsAre pins both count and order: problems of records come in file order, then the
    // identifier without a record.
    const std::string json = Table({EMPTY, R"({"ID": "Greeting", "jp": "こんにちは"})",
                                    R"({"ID": "Gold", "jp": "金を得る", "en": "Gain {0} Gold"})"});
    EXPECT_THAT(ProblemsOf(json),
                ElementsAre("text/t.json: Texts[1] (Greeting).en: missing, expected a text",
                            "text/t.json: Texts[2] (Gold).jp: lacks placeholder {0}, this text takes 1 value",
                            "text/t.json: Texts: Pair: no record, expected one with jp and en"));
}

TEST(TextTableLoaderTest, AParseErrorNamesTheLine) {
    const std::string json = "{\"Texts\": [\n" + EMPTY + ",\n{\"ID\": \"Greeting\" \"jp\": \"a\"}]}";
    const std::vector<std::string> problems = ProblemsOf(json);
    // JSON that cannot be parsed gives a single problem, with no reports of missing records after
    // it. Stopping here also keeps problems[0] from reading an empty list.
    ASSERT_THAT(problems, SizeIs(1));
    EXPECT_THAT(problems[0], HasSubstr("line 3"));
}

TEST(TextTableLoaderTest, AFileThatCannotBeReadIsNamed) {
    // The first argument is the path to open, the second the name used in messages; the error
    // shows both.
    EXPECT_THAT([] { TextTableLoader::LoadFile("/nonexistent/folder/t.json", "text/t.json", SLOTS); },
                ThrowsMessage<DataFileError>(HasSubstr("text/t.json: cannot be read from /nonexistent/folder/t.json")));
}

}  // namespace
}  // namespace qb
