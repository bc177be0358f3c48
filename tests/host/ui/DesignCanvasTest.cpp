/*
 * Checks how the fixed design canvas is fitted into windows of other shapes, and how UTF-8 text is
 * decoded and encoded. Both are plain functions from input to result, with no shared state.
 */
#include "host/ui/DesignCanvas.h"

#include <gtest/gtest.h>

#include "host/ui/Utf8.h"

namespace qb::ui {
namespace {

TEST(DesignCanvasTest, TheCanvasFitsTheWindowWithBarsWhereItDoesNot) {
    struct Case {
        Vec2 window;
        float scale;
        Vec2 offset;
    };
    // The scale is the smaller of width / 720 and height / 1280, and the spare space is halved.
    // For 1080 by 2400 that is 1.5, a picture 1920 high and bars of 240. For 1920 by 1080 the bars
    // come to 656.25, and the offset is the whole pixel 656.
    for (const Case c : {Case{{540, 960}, 0.75f, {0, 0}},        // the desktop window: exact
                         {{1080, 2400}, 1.5f, {0, 240}},         // a tall phone: bars above and below
                         {{1920, 1080}, 0.84375f, {656, 0}},     // a wide window: bars at the sides
                         {{720, 1280}, 1.0f, {0, 0}}}) {
        SCOPED_TRACE(c.window.x);
        const Letterbox box = FitCanvas(c.window);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_EQ(box.offset, c.offset);
        const Vec2 corner = box.ToPixels(DESIGN_SIZE);
        // Half a pixel of slack, since rounding the offset can shift the far corner.
        EXPECT_LE(corner.x, c.window.x + 0.5f);
        EXPECT_LE(corner.y, c.window.y + 0.5f);
        const Vec2 back = box.ToCanvas(box.ToPixels({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

TEST(Utf8Test, DecodesAndMarksMalformedSequences) {
    EXPECT_EQ(DecodeUtf8("aあ😀"), (std::vector<char32_t>{U'a', U'あ', U'😀'}));
    EXPECT_EQ(DecodeUtf8("\xE3\x81"), (std::vector<char32_t>{REPLACEMENT_CHARACTER}));        // cut short
    // The literal is split because a hex escape takes in every hex digit that follows, and c and d
    // are hex digits.
    EXPECT_EQ(DecodeUtf8("ab\xF0" "cd"), (std::vector<char32_t>{U'a', U'b', REPLACEMENT_CHARACTER, U'c', U'd'}));
    // C0 cannot begin a valid sequence, so the byte after it is judged, and marked, by itself.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF" "b"), (std::vector<char32_t>{REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER, U'b'}));  // overlong
    // These bytes would encode a surrogate, which UTF-8 forbids; they give one mark per byte,
    // unlike the cut-short sequence above, which gives one in all.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::vector<char32_t>{REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER}));
    EXPECT_EQ(EncodeUtf8(U'あ'), "あ");
    EXPECT_EQ(EncodeUtf8(U'😀'), "😀");
}

}  // namespace
}  // namespace qb::ui
