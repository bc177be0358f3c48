#include "host/ui/LongPressDetector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/MemoryLog.h"

namespace qb::ui {
namespace {

struct Outcome {
    int32_t shortPresses = 0;
    int32_t longPresses = 0;
    int32_t longAtStep = -1;
};

// Presses, holds for `heldSteps` fixed steps, then releases (or cancels), then runs 5 more steps.
Outcome HoldAndLetGo(int32_t heldSteps, bool cancel) {
    MemoryLog log;
    ErrorBoundary boundary(log);
    LongPressDetector d(boundary);
    Outcome o;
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
    for (int32_t i = 0; i < 5; ++i, ++step) d.FixedUpdate();
    return o;
}

TEST(LongPressDetectorTest, TwentyStepsMakeALongPressAtOnceAndFewerAShortOne) {
    struct Case {
        int32_t held;
        int32_t shorts, longs, longAt;
    };
    for (const Case c : {Case{0, 1, 0, -1}, {1, 1, 0, -1}, {19, 1, 0, -1}, {20, 0, 1, 20}, {45, 0, 1, 20}}) {
        SCOPED_TRACE(c.held);
        const Outcome o = HoldAndLetGo(c.held, false);
        EXPECT_EQ(o.shortPresses, c.shorts);
        EXPECT_EQ(o.longPresses, c.longs);
        EXPECT_EQ(o.longAtStep, c.longAt);
    }
}

TEST(LongPressDetectorTest, ACancelledPressGivesNothing) {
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

}  // namespace
}  // namespace qb::ui
