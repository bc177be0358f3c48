#include "host/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "host/null/RecordingCanvas.h"
#include "host/ui/Button.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double FRAME = 1.0 / 60.0;
constexpr int32_t ROWS = 100;
constexpr float ROW_HEIGHT = 100.0f;

// A history list of 100 rows in a view 600 x 800 whose top-left corner is at (60, 200) of the canvas.
class ScrollViewTest : public ::testing::Test, protected test::AppFixture {
protected:
    ScrollView* view = nullptr;
    std::vector<int32_t> taps;

    void SetUp() override {
        view = &app.Overlay().Create<ScrollView>("History");
        view->anchor = {0, 0};
        view->pivot = {0, 0};
        view->position = {60, 200};
        view->size = {600, 800};
        view->SetRows(ROWS, ROW_HEIGHT, [this](int32_t index) {
            auto row = std::make_unique<Button>("Row " + std::to_string(index));
            row->click.Connect([this, index] { taps.push_back(index); });
            return row;
        });
    }

    void Pointer(PointerPhase phase, Vec2 p) { app.Pointer({1, phase, p}); }
    // A drag from `from` straight up or down by `dy`, `steps` moves, one frame after each.
    void Drag(Vec2 from, float dy, int steps) {
        Pointer(PointerPhase::Down, from);
        Frames(1, FRAME);
        for (int i = 1; i <= steps; ++i) {
            Pointer(PointerPhase::Move, {from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
            Frames(1, FRAME);
        }
    }
    void BuildAll() { Frames(ROWS, FRAME); }
    // A node of the whole content's size, in place of the rows (a long text).
    Node& Box(ScrollView& v) {
        v.SetRows(0, 0.0f, {});
        auto& n = v.Content().Create<Node>("Text");
        n.anchor = {0, 0};
        n.pivot = {0, 0};
        n.size = {600, 2000};
        return n;
    }
};

TEST_F(ScrollViewTest, RowsAreBuiltAFewEachFrameUnderAContentOfTheirWholeHeight) {
    EXPECT_EQ(view->BuiltRows(), 0);
    EXPECT_FLOAT_EQ(view->ContentHeight(), ROWS * ROW_HEIGHT);
    EXPECT_FLOAT_EQ(view->MaxOffset(), ROWS * ROW_HEIGHT - 800.0f);
    Frames(1, FRAME);
    EXPECT_EQ(view->BuiltRows(), 8);
    EXPECT_TRUE(app.IsAnimating());  // rows still to come keep the frames coming
    Frames(12, FRAME);
    EXPECT_EQ(view->BuiltRows(), ROWS);
    EXPECT_FALSE(app.IsAnimating());
    ASSERT_NE(view->Row(42), nullptr);
    EXPECT_EQ(view->Row(42)->name, "Row 42");
    EXPECT_TRUE(view->Row(42)->ContainsPoint({360, 200 + 42 * ROW_HEIGHT + 50}));
    view->Row(42)->Destroy();  // a screen may drop a row: it is forgotten, not left dangling
    Frames(1, FRAME);
    EXPECT_EQ(view->Row(42), nullptr);
    view->DestroyChildren();  // clearing the whole view takes the rows, not the view's own parts
    Frames(1, FRAME);
    EXPECT_EQ(view->Row(41), nullptr);
    EXPECT_NE(view->FindChild("Content"), nullptr);
    EXPECT_NE(view->FindChild("ScrollBar"), nullptr);
    view->SetRows(3, ROW_HEIGHT, [](int32_t) { return std::make_unique<Node>("Again"); });
    Frames(1, FRAME);
    EXPECT_NE(view->Row(2), nullptr);
}

TEST_F(ScrollViewTest, ARowFactoryThatFailsLeavesOneRowEmptyAndTheOthersCome) {
    view->SetRows(10, ROW_HEIGHT, [](int32_t index) -> std::unique_ptr<Node> {
        if (index == 3) throw std::runtime_error("no such entry");
        return std::make_unique<Node>("Row");
    });
    Frames(2, FRAME);
    EXPECT_EQ(view->BuiltRows(), 10);
    EXPECT_EQ(view->Row(3), nullptr);
    EXPECT_NE(view->Row(4), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Abandoned row 3 of \"History\": no such entry"));
}

TEST_F(ScrollViewTest, ATapOnARowIsAClickOfTheRowUnderTheFingerWhereverTheListStands) {
    BuildAll();
    Pointer(PointerPhase::Down, {360, 750});  // 550 into the view: row 5
    Pointer(PointerPhase::Up, {360, 750});
    view->ScrollTo(1234.0f);
    Pointer(PointerPhase::Down, {360, 750});  // 550 + 1234: row 17
    Pointer(PointerPhase::Move, {365, 745});  // a wobble is still a tap
    Pointer(PointerPhase::Up, {365, 745});
    EXPECT_THAT(taps, ElementsAre(5, 17));
}

TEST_F(ScrollViewTest, ADragMovesTheListWithTheFingerAndCancelsTheTapUnderIt) {
    BuildAll();
    Drag({360, 900}, -400.0f, 10);  // started on row 7
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FLOAT_EQ(view->Offset(), 400.0f);
    Frames(10, FRAME);  // held still before the release: no fling
    Pointer(PointerPhase::Up, {360, 500});
    Frames(30, FRAME);
    EXPECT_FLOAT_EQ(view->Offset(), 400.0f);
    EXPECT_FLOAT_EQ(view->Velocity(), 0.0f);
    EXPECT_THAT(taps, IsEmpty());
    // The rows moved with the content: the point the finger left is now row 7 again.
    EXPECT_TRUE(view->Row(7)->ContainsPoint({360, 500}));
}

TEST_F(ScrollViewTest, AFlingGoesOnAfterTheReleaseSlowingDownUntilItStops) {
    BuildAll();
    Drag({360, 900}, -400.0f, 10);  // 40 units a frame: 2400 a second
    Pointer(PointerPhase::Up, {360, 500});
    const float released = view->Offset();
    const float speed = view->Velocity();
    EXPECT_NEAR(speed, 2400.0f, 1.0f);
    float lastSpeed = speed;
    float lastOffset = released;
    int frames = 0;
    while (view->Velocity() != 0.0f && frames < 600) {
        Frames(1, FRAME);
        ++frames;
        EXPECT_GT(view->Offset(), lastOffset);
        EXPECT_LT(view->Velocity(), lastSpeed);
        lastOffset = view->Offset();
        lastSpeed = view->Velocity();
    }
    EXPECT_LT(frames, 600);
    // A speed falling as exp(-friction t) covers speed / friction in all, less the tail below stopSpeed.
    EXPECT_NEAR(view->Offset() - released, speed / view->friction, view->stopSpeed / view->friction + 1.0f);
    EXPECT_THAT(taps, IsEmpty());
    EXPECT_FALSE(app.IsAnimating());
}

TEST_F(ScrollViewTest, TheListStopsAtItsEndsAndATouchStopsAFling) {
    BuildAll();
    Drag({360, 300}, 300.0f, 5);  // pulling down at the top
    Pointer(PointerPhase::Up, {360, 600});
    EXPECT_FLOAT_EQ(view->Offset(), 0.0f);
    Frames(20, FRAME);
    EXPECT_FLOAT_EQ(view->Offset(), 0.0f);

    view->ScrollTo(view->MaxOffset() - 100.0f);
    Drag({360, 900}, -600.0f, 5);  // a hard fling past the end
    Pointer(PointerPhase::Up, {360, 300});
    Frames(5, FRAME);
    EXPECT_FLOAT_EQ(view->Offset(), view->MaxOffset());
    EXPECT_FLOAT_EQ(view->Velocity(), 0.0f);

    Drag({360, 300}, 400.0f, 4);
    Pointer(PointerPhase::Up, {360, 700});
    ASSERT_LT(view->Velocity(), 0.0f);
    Pointer(PointerPhase::Down, {360, 600});  // on a row passing by
    Frames(1, FRAME);
    EXPECT_FLOAT_EQ(view->Velocity(), 0.0f);
    const float held = view->Offset();
    Frames(10, FRAME);
    Pointer(PointerPhase::Up, {360, 600});
    EXPECT_FLOAT_EQ(view->Offset(), held);
    EXPECT_THAT(taps, IsEmpty());  // the touch that stopped the list tapped nothing
}

TEST_F(ScrollViewTest, RowsOutsideTheViewAreClippedAndTakeNoPress) {
    BuildAll();
    view->ScrollTo(250.0f);
    test::FakeTextEngine text;
    RecordingCanvas canvas(text);
    DrawTree(app.Overlay(), canvas);
    EXPECT_EQ(canvas.deepest, 1u);
    EXPECT_EQ(canvas.ClipDepth(), 0u);
    int rowsDrawn = 0;
    for (const auto& d : canvas.drawn) {
        ASSERT_TRUE(d.clip.has_value());
        EXPECT_EQ(*d.clip, (Rect{60, 200, 600, 800}));
        EXPECT_TRUE(d.Shows());
        rowsDrawn += d.quad.Bounds().w == 600.0f ? 1 : 0;
    }
    EXPECT_EQ(rowsDrawn, 9);  // rows 2 to 10, the first and last in part: the other 91 are not drawn
    // Row 1 lies above the view, under the top bar of the screen: a press there is not its.
    EXPECT_EQ(HitTest(app.Overlay(), {360, 150}), nullptr);
    Pointer(PointerPhase::Down, {360, 150});
    Pointer(PointerPhase::Up, {360, 150});
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(ScrollViewTest, TheScrollBarShowsWhereTheListStandsAndOnlyWhenItScrolls) {
    BuildAll();
    const Node* bar = view->FindChild("ScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible);
    EXPECT_FLOAT_EQ(bar->size.y, 64.0f);  // 800 of 10000 is 8 % of the 800 tall view
    EXPECT_FLOAT_EQ(bar->position.y, 0.0f);
    view->ScrollTo(view->MaxOffset());
    EXPECT_FLOAT_EQ(bar->position.y + bar->size.y, 800.0f);
    view->SetRows(5, ROW_HEIGHT, [](int32_t) { return std::make_unique<Node>(); });
    EXPECT_FALSE(bar->visible);
    EXPECT_FLOAT_EQ(view->Offset(), 0.0f);
}

TEST_F(ScrollViewTest, ContentOfItsOwnHeightALongTextScrollsTheSameWay) {
    auto& text = Box(*view);
    view->SetContentHeight(2000.0f);  // measured from the text's layout by the screen
    EXPECT_EQ(view->BuiltRows(), 0);
    EXPECT_FLOAT_EQ(view->MaxOffset(), 1200.0f);
    Pointer(PointerPhase::Down, {360, 900});
    Frames(1, FRAME);
    Pointer(PointerPhase::Move, {360, 700});
    Frames(1, FRAME);
    Pointer(PointerPhase::Move, {360, 600});
    Frames(5, FRAME);
    Pointer(PointerPhase::Up, {360, 600});
    EXPECT_FLOAT_EQ(view->Offset(), 300.0f);
    // The text's top-left corner went up with the content.
    EXPECT_FLOAT_EQ(text.WorldTransform().Apply({0, 0}).y, 200.0f - 300.0f);
    view->ScrollToShow(1500.0f, 100.0f);  // a line further down comes into view, at the bottom
    EXPECT_FLOAT_EQ(view->Offset(), 1600.0f - 800.0f);
    view->ScrollToShow(100.0f, 100.0f);  // one above comes in at the top
    EXPECT_FLOAT_EQ(view->Offset(), 100.0f);
    view->SetContentHeight(500.0f);  // shorter than the view: nothing to scroll
    EXPECT_FLOAT_EQ(view->Offset(), 0.0f);
    EXPECT_FALSE(view->WantsDrag({0, 100}));
}

}  // namespace
}  // namespace qb::ui
