/*
 * Checks the two steps behind texts with numbered places such as {0}. Read lists the numbers it
 * finds and describes a malformed text in its result; Fill puts values in the places and throws
 * std::invalid_argument when a place has no value or the text is malformed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "text/PlaceholderFormat.h"

namespace qb {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

// A repeated number is listed again and nothing is sorted, so {1} and {0} and {1} gives 1, 0, 1.
// An empty problem means the text is well formed.
TEST(PlaceholderFormatTest, ReadsEveryPlaceInReadingOrder) {
    struct Case {
        const char* text;
        std::vector<int32_t> indices;
    };
    for (const Case& c : {Case{"", {}}, Case{"立ち去る", {}}, Case{"金{0}を得る", {0}},
                          Case{"{0}のダメージを受ける\n{1}%：返礼を得る", {0, 1}}, Case{"{1} and {0} and {1}", {1, 0, 1}},
                          Case{"<color=#bf0000>{12}</color>", {12}}}) {
        SCOPED_TRACE(c.text);
        const PlaceholderFormat::Scan scan = PlaceholderFormat::Read(c.text);
        EXPECT_THAT(scan.problem, IsEmpty());
        EXPECT_THAT(scan.indices, ElementsAreArray(c.indices));
    }
}

// Positions count bytes from zero: 金 takes three in UTF-8, so the brace after it is at byte 3. A
// format suffix as in {0:D2} is refused, and so is the seven-digit {1234567}. Where the closing
// brace is missing, the message quotes the rest of the text.
TEST(PlaceholderFormatTest, AnyBraceOutsideAPlaceIsAProblemNamingWhereItIs) {
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {Case{"金{x}を得る", "bad placeholder \"{x}\" at byte 3"},
                          Case{"Gain {} Gold", "bad placeholder \"{}\" at byte 5"},
                          Case{"Gain {0 Gold", "bad placeholder \"{0 Gold\" at byte 5"},
                          Case{"Gain {0:D2} Gold", "bad placeholder \"{0:D2}\" at byte 5"},
                          Case{"{1234567}", "bad placeholder \"{1234567}\" at byte 0"},
                          Case{"end {", "bad placeholder \"{\" at byte 4"},
                          Case{"Gain 0} Gold", "stray \"}\" at byte 6"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(PlaceholderFormat::Read(c.text).problem, HasSubstr(c.problem));
    }
}

TEST(PlaceholderFormatTest, FillPutsEachValueAtEveryPlaceOfItsNumber) {
    // The position in this list is the number in the braces: 20 goes in at both {0} places and the
    // name at {1}.
    const std::vector<FormatValue> values{FormatValue(20), FormatValue(std::string("スライム"))};
    EXPECT_EQ(PlaceholderFormat::Fill("{0}のダメージ、{1}と{0}", values), "20のダメージ、スライムと20");
    EXPECT_EQ(PlaceholderFormat::Fill("Restore {0} HP", std::vector<FormatValue>{-3}), "Restore -3 HP");
    EXPECT_EQ(PlaceholderFormat::Fill("no places", {}), "no places");
}

TEST(PlaceholderFormatTest, FillRefusesAPlaceWithoutAValueAndAMalformedText) {
    const std::vector<FormatValue> one{FormatValue(5)};
    EXPECT_THAT([&] { PlaceholderFormat::Fill("{0} and {1}", one); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("placeholder {1} but only 1 values")));
    EXPECT_THAT([&] { PlaceholderFormat::Fill("{0} }", one); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("stray \"}\"")));
}

}  // namespace
}  // namespace qb
