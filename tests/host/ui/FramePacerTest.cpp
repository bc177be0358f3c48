/*
 * Runs the frame pacer through a table of moments and checks whether it asks for a frame or for a
 * wait on events, and with how many milliseconds. A new pacer is built for each row, so no row
 * inherits times from another.
 */
#include "host/ui/FramePacer.h"

#include <gtest/gtest.h>

namespace qb::ui {
namespace {

using Kind = FramePacer::Decision::Kind;

TEST(FramePacerTest, DecidesBetweenDrawingSleepingAndWaiting) {
    struct Case {
        const char* what;
        double now;
        bool animating;
        std::optional<double> timeout;
        bool vsync;
        Kind kind;
        // The sleep before the frame, or the limit on the wait, with -1 for no limit. Without
        // vsync at 10.005 the next frame is due at 10 + 1/60 = 10.01667, so 11.67 ms remain and 12
        // are expected.
        int32_t ms;
    };
    // Activity at t = 10, last frame at t = 10.
    const Case cases[] = {
        {"animating with vsync draws at once", 10.5, true, std::nullopt, true, Kind::Frame, 0},
        {"animating without vsync holds 60 frames a second", 10.005, true, std::nullopt, false, Kind::Frame, 12},
        {"animating late draws at once", 10.5, true, std::nullopt, false, Kind::Frame, 0},
        {"just after input keeps drawing", 10.1, false, std::nullopt, true, Kind::Frame, 0},
        {"idle waits for events without limit", 11.0, false, std::nullopt, true, Kind::WaitForEvents, -1},
        {"idle with a timed sequence waits until it is due", 11.0, false, 0.3, true, Kind::WaitForEvents, 300},
        {"a sequence due within a frame sleeps until then", 11.0, false, 0.01, true, Kind::Frame, 10},
        {"a sequence already due draws now", 11.0, false, 0.0, true, Kind::Frame, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer;
        pacer.NoteActivity(10.0);
        pacer.NoteFrame(10.0);
        const auto d = pacer.Decide(c.now, c.animating, c.timeout, c.vsync);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.milliseconds, c.ms);
    }
}

}  // namespace
}  // namespace qb::ui
