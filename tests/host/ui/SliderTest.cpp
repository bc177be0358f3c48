/*
 * Tests the whole-number slider through real pointer events sent to the app. A press or move sets
 * the value nearest to the pointer and fires changed only when the number differs, while released
 * fires when the press ends normally. A cancelled press restores the value it began with, which is
 * also how a surrounding list takes over a drag. The tests read both signals from the fixture's
 * two vectors and find their press points from the slider's own knob positions.
 */
#include "host/ui/Slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/ScrollView.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A slider 480 x 88 with its top-left corner at (120, 600); the knob runs from x 146.4 to 573.6.
class SliderTest : public ::testing::Test, protected test::AppFixture {
protected:
    Slider* slider = nullptr;
    std::vector<int32_t> changes;
    // The values passed on release, kept apart from the changes because a release reports even
    // when the number stayed the same.
    std::vector<int32_t> releases;

    void SetUp() override { slider = &Place(app.Overlay().Create<Slider>("Volume")); }

    // Places and wires up any slider, so one made later inside a list sits at the same spot and
    // reports into the same vectors.
    Slider& Place(Slider& s) {
        s.anchor = {0, 0};
        s.pivot = {0, 0};
        s.position = {120, 600};
        s.changed.Connect([this](int32_t v) { changes.push_back(v); });
        s.released.Connect([this](int32_t v) { releases.push_back(v); });
        return s;
    }
    // The canvas x of a value's knob.
    float X(int32_t value) const { return 120.0f + slider->KnobCentre(value).x; }
    void Pointer(PointerPhase phase, Vec2 p) { app.Pointer({0, phase, p}); }
};

TEST_F(SliderTest, ATapPutsTheKnobOnTheNearestWholeNumber) {
    EXPECT_EQ(slider->Minimum(), 0);
    EXPECT_EQ(slider->Maximum(), 10);
    EXPECT_EQ(slider->Value(), 0);
    // The knob's travel of 427.2 over ten steps makes 42.72 a step. An offset of 0.4 steps, about
    // 17 units, is still short of the halfway point, so it rounds back to the number aimed at.
    const float step = X(1) - X(0);
    Pointer(PointerPhase::Down, {X(6) + step * 0.4f, 644});
    Pointer(PointerPhase::Up, {X(6) + step * 0.4f, 644});
    Pointer(PointerPhase::Down, {X(3) - step * 0.4f, 610});
    Pointer(PointerPhase::Up, {X(3) - step * 0.4f, 610});
    Pointer(PointerPhase::Down, {X(3), 640});  // the same number again: no change to tell
    Pointer(PointerPhase::Up, {X(3), 640});
    EXPECT_THAT(changes, ElementsAre(6, 3));
    EXPECT_THAT(releases, ElementsAre(6, 3, 3));
    EXPECT_EQ(slider->Value(), 3);
}

TEST_F(SliderTest, ADragStepsThroughEveryWholeNumberAndHoldsOnOffTheSlider) {
    Pointer(PointerPhase::Down, {X(0), 644});
    // Moves of 5 units are much shorter than a step of 42.72, so no number is jumped over. The
    // last one, at about 571.4, is short of the end at 573.6 but still rounds to 10.
    for (float x = X(0); x <= X(10); x += 5.0f) Pointer(PointerPhase::Move, {x, 644});
    EXPECT_THAT(changes, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    // Off the slider, past its end and far below it: the press holds and the knob stays at the end.
    Pointer(PointerPhase::Move, {700, 1100});
    app.Frame(1.0 / 60.0);  // the check between frames keeps it too
    EXPECT_TRUE(slider->IsPressed());
    EXPECT_EQ(slider->Value(), 10);
    Pointer(PointerPhase::Move, {X(7), 1100});  // back in one move, still off it: one change
    Pointer(PointerPhase::Up, {X(7), 1100});
    EXPECT_THAT(changes, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7));
    EXPECT_THAT(releases, ElementsAre(7));
}

// The press sets 8 at once and the cancel goes back to 4, and listeners hear both changes, so
// whatever follows the value is put right too. No release is reported. SetValue itself fires
// nothing, since the first 4 is not in the list.
TEST_F(SliderTest, ACancelledPressPutsBackTheValueItStartedFrom) {
    slider->SetValue(4);
    Pointer(PointerPhase::Down, {X(8), 644});
    app.Input().CancelAll();
    EXPECT_EQ(slider->Value(), 4);
    EXPECT_THAT(changes, ElementsAre(8, 4));
    EXPECT_THAT(releases, IsEmpty());
}

TEST_F(SliderTest, RangesOfAnyWholeNumbersHoldTheValueWithin) {
    struct Case {
        int32_t low, high, set, expectMin, expectMax, expectValue;
    };
    const Case cases[] = {
        {1, 3, 7, 1, 3, 3},       // held at the top
        {-5, 5, -9, -5, 5, -5},   // below zero
        {20, 10, 15, 10, 20, 15}, // ends the wrong way round
        {4, 4, 9, 4, 4, 4},       // one number only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
        slider->SetRange(c.low, c.high);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Minimum(), c.expectMin);
        EXPECT_EQ(slider->Maximum(), c.expectMax);
        EXPECT_EQ(slider->Value(), c.expectValue);
        // These points lie left and right of the slider, which spans x 120 to 600, so they must be
        // held to the ends of the range. With a range of one number both give that number.
        EXPECT_EQ(slider->ValueAt({0, 644}), c.expectMin);
        EXPECT_EQ(slider->ValueAt({719, 644}), c.expectMax);
    }
    // With three numbers the middle knob stands at x 360, halfway between 146.4 and 573.6. The
    // value left by the last case is 4, outside this range, so the tap also starts from a value
    // that had to be pulled in.
    slider->SetRange(1, 3);
    Pointer(PointerPhase::Down, {X(2), 644});
    Pointer(PointerPhase::Up, {X(2), 644});
    EXPECT_EQ(slider->Value(), 2);
}

TEST_F(SliderTest, ADisabledSliderHearsNothing) {
    // The press is refused from the start, so neither the move nor the release has anything to act
    // on.
    slider->enabled = false;
    Pointer(PointerPhase::Down, {X(5), 644});
    Pointer(PointerPhase::Move, {X(9), 644});
    Pointer(PointerPhase::Up, {X(9), 644});
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(releases, IsEmpty());
}

TEST_F(SliderTest, InAListASidewaysDragIsTheSlidersAndAnUpwardOneScrollsTheList) {
    // The fixture's slider stands at the same place and would compete for the presses. The pointer
    // is set to the new slider below before X reads it again.
    slider->Destroy();
    app.Frame(1.0 / 60.0);
    auto& list = app.Overlay().Create<ScrollView>("Settings");
    list.anchor = {0, 0};
    list.pivot = {0, 0};
    list.size = {720, 1000};
    list.SetContentHeight(3000);
    slider = &Place(list.Content().Create<Slider>("InList"));
    Pointer(PointerPhase::Down, {X(2), 644});
    // About 128 units sideways against 6 down, so the slider keeps the press and the list stays
    // put.
    Pointer(PointerPhase::Move, {X(5), 650});
    Pointer(PointerPhase::Up, {X(5), 650});
    EXPECT_EQ(slider->Value(), 5);
    EXPECT_FLOAT_EQ(list.Offset(), 0.0f);
    Pointer(PointerPhase::Down, {X(8), 644});
    Pointer(PointerPhase::Move, {X(8), 600});
    Pointer(PointerPhase::Move, {X(8), 400});
    Pointer(PointerPhase::Up, {X(8), 400});
    EXPECT_EQ(slider->Value(), 5);  // the press became the list's drag: the tap's 8 is taken back
    // The list follows the finger over its full way from the press, 644 - 400 = 244.
    EXPECT_FLOAT_EQ(list.Offset(), 244.0f);
    EXPECT_THAT(changes, ElementsAre(2, 5, 8, 5));
    // Only the first drag ends in a release; the second was cancelled when the list took it.
    EXPECT_THAT(releases, ElementsAre(5));
}

}  // namespace
}  // namespace qb::ui
