/*
 * Pins down how marked-up text becomes drawable spans. ParseRichText turns color, size and sprite
 * tags into a flat list in which each span carries its whole look, StripRichText reduces the same
 * markup to the characters shown, and ParseColor reads hex and named colors.
 */
#include "host/ui/RichText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qb::ui {
namespace {

TEST(RichTextTest, TagsSplitTheTextIntoSpansWithTheirLooks) {
    const auto spans = ParseRichText("<color=lightblue><size=16>Next</size></color> 攻撃<sprite index=3>!");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].text, "Next");
    EXPECT_EQ(spans[0].color, (Color{173, 216, 230, 255}));
    EXPECT_EQ(spans[0].size, 16.0f);
    EXPECT_EQ(spans[1].text, " 攻撃");
    EXPECT_FALSE(spans[1].color.has_value());
    EXPECT_FALSE(spans[1].size.has_value());
    EXPECT_EQ(spans[2].spriteIndex, 3);
    EXPECT_TRUE(spans[2].text.empty());
    EXPECT_EQ(spans[3].text, "!");
}

// Closing a tag brings back the look in force before it: once navy closes, "d" is red again and
// still 18, and "f" has neither color nor size. A sprite index of -1 marks a span of text.
TEST(RichTextTest, NestedTagsCloseInnermostFirst) {
    const auto spans = ParseRichText("<color=#bf0000>a<size=18>b<color=navy>c</color>d</size>e</color>f");
    ASSERT_EQ(spans.size(), 6u);
    const Color red{0xbf, 0, 0, 255};
    EXPECT_EQ(spans[0], (TextSpan{"a", red, std::nullopt, -1}));
    EXPECT_EQ(spans[1], (TextSpan{"b", red, 18.0f, -1}));
    EXPECT_EQ(spans[2], (TextSpan{"c", Color{0, 0, 128, 255}, 18.0f, -1}));
    EXPECT_EQ(spans[3], (TextSpan{"d", red, 18.0f, -1}));
    EXPECT_EQ(spans[4], (TextSpan{"e", red, std::nullopt, -1}));
    EXPECT_EQ(spans[5], (TextSpan{"f", std::nullopt, std::nullopt, -1}));
}

TEST(RichTextTest, WhatIsNotAKnownTagIsShownAsWritten) {
    struct Case {
        const char* in;
        const char* shown;
    };
    // A closing tag with nothing open, a tag with a bad value and a tag without its ">" all stay
    // in the output. So does the "</color>" that follows a refused opening tag.
    for (const Case c : {Case{"a < b", "a < b"}, {"<b>bold</b>", "<b>bold</b>"}, {"</color>x", "</color>x"},
                         {"<color=#12>x</color>", "<color=#12>x</color>"}, {"<size=-3>x", "<size=-3>x"},
                         {"<sprite index=x>", "<sprite index=x>"}, {"<color=nosuch>x", "<color=nosuch>x"},
                         {"unclosed <size=20", "unclosed <size=20"}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(StripRichText(c.in), c.shown);
    }
}

TEST(RichTextTest, StrippingKeepsTheTextAndDropsSprites) {
    EXPECT_EQ(StripRichText("<color=#bf0000>炎</color><sprite index=0> Fire"), "炎 Fire");
}

// Six hex digits leave alpha at 255, eight carry it last, and "#fff" gives 255 in each channel,
// not 15. Bad or empty input yields no value rather than a default color.
TEST(ColorTest, ParsesTheFormsTheTextsUse) {
    EXPECT_EQ(ParseColor("#bf0000"), (Color{0xbf, 0, 0, 255}));
    EXPECT_EQ(ParseColor("#BF000080"), (Color{0xbf, 0, 0, 0x80}));
    EXPECT_EQ(ParseColor("#fff"), (Color{255, 255, 255, 255}));
    EXPECT_EQ(ParseColor("LightBlue"), (Color{173, 216, 230, 255}));
    EXPECT_FALSE(ParseColor("#ggg000").has_value());
    EXPECT_FALSE(ParseColor("").has_value());
}

}  // namespace
}  // namespace qb::ui
