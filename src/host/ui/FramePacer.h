#pragma once

#include <cstdint>
#include <optional>

namespace qb::ui {

// Decides, between frames, whether to draw the next frame now, after a short sleep that holds the
// frame rate, or to wait for input: a screen where nothing moves waits for events (or for its next
// timed sequence) and costs no CPU.
class FramePacer {
public:
    struct Decision {
        enum class Kind { Frame, WaitForEvents };
        Kind kind = Kind::Frame;
        // Frame: milliseconds to sleep before drawing it. WaitForEvents: the longest wait, or -1 for
        // no limit.
        int32_t milliseconds = 0;
    };

    explicit FramePacer(double framesPerSecond = 60.0, double settleSeconds = 0.25)
        : framePeriod(1.0 / framesPerSecond), settle(settleSeconds) {}

    // Something happened (input, a window event): keep drawing a little while, so the screens' own
    // checks that run every frame catch up.
    void NoteActivity(double now) { lastActivity = now; }
    void NoteFrame(double now) { lastFrame = now; }

    // `animating`: something moves by itself; `nextTimeout`: seconds until a timed sequence is due;
    // `vsync`: presenting already waits for the display.
    Decision Decide(double now, bool animating, std::optional<double> nextTimeout, bool vsync) const;

    double FramePeriod() const { return framePeriod; }

private:
    int32_t SleepBeforeFrame(double now, bool vsync) const;

    double framePeriod;
    double settle;
    double lastActivity = -1e9;
    double lastFrame = -1e9;
};

}  // namespace qb::ui
