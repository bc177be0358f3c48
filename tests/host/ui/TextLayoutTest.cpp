#include "host/ui/TextLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/Label.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

// A negative spriteIndex marks a text piece; a sprite is written as "#" and its index, so one list
// shows both kinds in order.
std::vector<std::string> Texts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const PlacedPiece& p : layout.pieces) {
        if (p.spriteIndex < 0) {
            out.push_back(p.text);
            continue;
        }
        std::string sprite = "#";
        sprite += std::to_string(p.spriteIndex);
        out.push_back(sprite);
    }
    return out;
}

TextStyle Left(float size) {
    TextStyle s;
    s.size = size;
    s.horizontal = HorizontalAlign::Left;
    s.vertical = VerticalAlign::Top;
    return s;
}

class TextLayoutTest : public ::testing::Test {
protected:
    test::FakeTextEngine engine;
    TextLayout Lay(std::string_view text, const TextStyle& style, Vec2 box, float ppu = 1.0f) {
        return LayoutText(ParseRichText(text), style, box, ppu, engine);
    }
};

TEST_F(TextLayoutTest, LatinTextBreaksBetweenWords) {
    // 10 px: a letter is 5 wide; "aaaa bbbb cccc" is 70 wide in a box of 50.
    const TextLayout l = Lay("aaaa bbbb cccc", Left(10), {50, 100});
    // "aaaa bbbb" is 9 characters, 45 wide, and fits in 50. The space at the break belongs to
    // neither piece.
    EXPECT_THAT(Texts(l), ::testing::ElementsAre("aaaa bbbb", "cccc"));
    EXPECT_FLOAT_EQ(l.pieces[1].rect.y, 12.5f);
    EXPECT_FLOAT_EQ(l.extent.y, 25.0f);
    EXPECT_TRUE(l.fits);
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenAnyCharactersButNotBeforeClosingPunctuation) {
    const TextLayout l = Lay("あいう。えお", Left(10), {30, 100});
    // Each character is 10 wide, so three fit. "あいう" would fill the first line but leave "。" to
    // open the second, so "う" moves down with it.
    EXPECT_THAT(Texts(l), ::testing::ElementsAre("あい", "う。え", "お"));
}

TEST_F(TextLayoutTest, ShrinkToFitPicksTheLargestSizeThatFits) {
    TextStyle style = Left(40);
    style.wrap = false;
    style.shrinkToFit = true;
    style.minSize = 8;
    const TextLayout l = Lay("abcdefghij", style, {100, 100});  // 10 letters at size s are 5 s wide
    // Width decides: 5 s <= 100 gives 20, while the height of 1.25 s would allow 80.
    EXPECT_FLOAT_EQ(l.size, 20.0f);
    EXPECT_TRUE(l.fits);
    style.minSize = 30;
    const TextLayout floor = Lay("abcdefghij", style, {100, 100});
    // At 30 the text is 150 wide. The size stops at the minimum and the overflow is reported
    // through fits.
    EXPECT_FLOAT_EQ(floor.size, 30.0f);
    EXPECT_FALSE(floor.fits);
}

TEST_F(TextLayoutTest, SizeTagsShrinkWithTheRest) {
    TextStyle style = Left(20);
    style.wrap = false;
    style.shrinkToFit = true;
    const TextLayout l = Lay("ab<size=40>cd</size>", style, {60, 100});  // at 20: 10+10+20+20 = 60
    ASSERT_EQ(l.pieces.size(), 2u);
    EXPECT_FLOAT_EQ(l.size, 20.0f);
    EXPECT_EQ(l.pieces[1].pixelSize, 40);
    const TextLayout smaller = Lay("ab<size=40>cd</size>", style, {30, 100});
    // Half the width halves the base size, and the tagged 40 scales by the same factor to 20:
    // 5+5+10+10 = 30.
    EXPECT_FLOAT_EQ(smaller.size, 10.0f);
    EXPECT_EQ(smaller.pieces[1].pixelSize, 20);
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlock) {
    TextStyle style;
    style.size = 10;
    style.horizontal = HorizontalAlign::Right;
    style.vertical = VerticalAlign::Bottom;
    const TextLayout l = Lay("ab\nabcd", style, {100, 100});
    ASSERT_EQ(l.pieces.size(), 2u);
    // "ab" is 10 wide and "abcd" 20, so right-aligned lines start at 90 and 80.
    EXPECT_FLOAT_EQ(l.pieces[0].rect.x, 90.0f);
    EXPECT_FLOAT_EQ(l.pieces[1].rect.x, 80.0f);
    EXPECT_FLOAT_EQ(l.pieces[1].rect.y + l.pieces[1].rect.h, 100.0f);
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
    const TextLayout c = Lay("abcd", style, {100, 100});
    EXPECT_FLOAT_EQ(c.pieces[0].rect.x, 40.0f);
    // One line is 12.5 high: (100 - 12.5) / 2 = 43.75.
    EXPECT_FLOAT_EQ(c.pieces[0].rect.y, 43.75f);
}

TEST_F(TextLayoutTest, SpritesAreInlineSquaresOfTheLineHeightAndColoursSplitPieces) {
    const TextLayout l = Lay("a<sprite index=2>b<color=#ff0000>c</color>", Left(10), {200, 100});
    EXPECT_THAT(Texts(l), ::testing::ElementsAre("a", "#2", "b", "c"));
    EXPECT_FLOAT_EQ(l.pieces[1].rect.x, 5.0f);
    EXPECT_FLOAT_EQ(l.pieces[1].rect.w, 12.5f);
    // The letter takes 5 and the sprite 12.5, so "b" starts at 17.5.
    EXPECT_FLOAT_EQ(l.pieces[2].rect.x, 17.5f);
    EXPECT_EQ(l.pieces[3].color, (Color{255, 0, 0, 255}));
}

TEST_F(TextLayoutTest, TextIsMeasuredAtThePhysicalPixelSize) {
    // At 1.5 pixels a unit a 20-unit text is rasterized at 30 px, and measured back in units.
    const TextLayout l = Lay("ab", Left(20), {200, 100}, 1.5f);
    ASSERT_EQ(l.pieces.size(), 1u);
    EXPECT_EQ(l.pieces[0].pixelSize, 30);
    EXPECT_FLOAT_EQ(l.pieces[0].rect.w, 20.0f);
}

TEST(LabelTest, KeepsItsLayoutUntilSomethingChanges) {
    struct CountingEngine final : ITextEngine {
        int calls = 0;
        TextExtent Measure(const std::string&, int32_t px, std::string_view) override {
            ++calls;
            return {static_cast<float>(px), static_cast<float>(px), static_cast<float>(px)};
        }
    } engine;
    Label label("L", "hello");
    label.Layout(engine, 1.0f);
    const int first = engine.calls;
    label.Layout(engine, 1.0f);
    // The count is unchanged only if the second call measures nothing.
    EXPECT_EQ(engine.calls, first);
    label.text = "changed";
    label.Layout(engine, 1.0f);
    // Only an increase is required, so the number of measurements in one layout may vary.
    EXPECT_GT(engine.calls, first);
}

}  // namespace
}  // namespace qb::ui
