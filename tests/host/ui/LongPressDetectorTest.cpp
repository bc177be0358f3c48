/*
 * Steps the long-press detector by hand and checks when a press counts as short, as long or as
 * nothing. A long press is reported during the hold, a short one only on a fixed step after the
 * release, so the tests go on stepping after letting go. The last test wires the detector to a
 * real button in an application and sends pointer events in place of direct calls.
 */
#include "host/ui/LongPressDetector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/MemoryLog.h"
#include "host/ui/Button.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

struct Outcome {
    int32_t shortPresses = 0;
    int32_t longPresses = 0;
    // Stays at -1 when no long press came.
    int32_t longAtStep = -1;
};

// Presses, holds for `heldSteps` fixed steps, then releases (or cancels), then runs 5 more steps.
Outcome HoldAndLetGo(int32_t heldSteps, bool cancel) {
    MemoryLog log;
    ErrorBoundary boundary(log);
    LongPressDetector d(boundary);
    Outcome o;
    // Declared outside the loop because the long-press callback reads it to record the step it
    // fires in.
    int32_t step = 0;
    d.onShortPress = [&] { ++o.shortPresses; };
    d.onLongPress = [&] {
        ++o.longPresses;
        o.longAtStep = step;
    };
    d.Press();
    for (step = 1; step <= heldSteps; ++step) d.FixedUpdate();
    if (cancel) {
        d.Cancel();
    } else {
        d.Release();
    }
    // The extra steps let a pending short press arrive and would expose a second report. The step
    // count goes on, so a late long press would show its true step.
    for (int32_t i = 0; i < 5; ++i, ++step) d.FixedUpdate();
    return o;
}

TEST(LongPressDetectorTest, TwentyStepsMakeALongPressAtOnceAndFewerAShortOne) {
    struct Case {
        int32_t held;
        int32_t shorts, longs, longAt;
    };
    // 19 and 20 are the two sides of the limit. Held for 45 steps, the press still gives one long
    // press, at step 20, and no short one on release.
    for (const Case c : {Case{0, 1, 0, -1}, {1, 1, 0, -1}, {19, 1, 0, -1}, {20, 0, 1, 20}, {45, 0, 1, 20}}) {
        SCOPED_TRACE(c.held);
        const Outcome o = HoldAndLetGo(c.held, false);
        EXPECT_EQ(o.shortPresses, c.shorts);
        EXPECT_EQ(o.longPresses, c.longs);
        EXPECT_EQ(o.longAtStep, c.longAt);
    }
}

TEST(LongPressDetectorTest, ACancelledPressGivesNothing) {
    // Stops at 19, since by step 20 the long press has already been reported and a cancel could
    // not take it back.
    for (const int32_t held : {0, 5, 19}) {
        SCOPED_TRACE(held);
        const Outcome o = HoldAndLetGo(held, true);
        EXPECT_EQ(o.shortPresses, 0);
        EXPECT_EQ(o.longPresses, 0);
    }
}

TEST(LongPressDetectorTest, TheShortPressComesOnTheStepAfterTheRelease) {
    MemoryLog log;
    ErrorBoundary boundary(log);
    LongPressDetector d(boundary);
    int32_t shorts = 0;
    d.onShortPress = [&] { ++shorts; };
    d.Press();
    d.FixedUpdate();
    d.Release();
    EXPECT_EQ(shorts, 0);
    d.FixedUpdate();
    EXPECT_EQ(shorts, 1);
    EXPECT_FALSE(d.IsHeld());
}

TEST(LongPressDetectorTest, AGoodThatKeepsItsPressCountsItWhenTheFingerSlidesOffBeforeTheRelease) {
    for (const bool keeps : {true, false}) {
        for (const int32_t heldFrames : {5, 30}) {  // a tenth of a second, half a second
            SCOPED_TRACE(std::string(keeps ? "keeps" : "cancels") + " after " + std::to_string(heldFrames));
            test::AppFixture f;
            auto& good = f.app.Overlay().Create<Button>("Good");
            good.keepsPressOutside = keeps;
            auto& detector = f.app.AddPersistent<LongPressDetector>(f.app.Boundary());
            detector.Attach(good);
            int32_t shorts = 0, longs = 0;
            detector.onShortPress = [&] { ++shorts; };
            detector.onLongPress = [&] { ++longs; };
            f.Frames(1);
            f.app.Pointer({0, PointerPhase::Down, {360, 640}});
            // A button that does not keep its press is cancelled here, so neither count may rise
            // however long the hold lasts.
            f.app.Pointer({0, PointerPhase::Move, {360, 900}});  // off the good
            f.Frames(heldFrames);
            f.app.Pointer({0, PointerPhase::Up, {360, 900}});
            f.Frames(2);
            // && binds tighter than ?:, so the whole condition chooses between 1 and 0.
            EXPECT_EQ(shorts, keeps && heldFrames == 5 ? 1 : 0);
            EXPECT_EQ(longs, keeps && heldFrames == 30 ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace qb::ui
