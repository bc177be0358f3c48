/*
 * Chooses between drawing and waiting from the times of the last frame and the last activity, in
 * seconds.
 */
#include "host/ui/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace qb::ui {

int32_t FramePacer::SleepBeforeFrame(double now, bool vsync) const {
    if (vsync) return 0;
    const double wait = lastFrame + framePeriod - now;
    // Rounded up so that the frame never comes early: 4.2 ms left gives a sleep of 5.
    return wait > 0.0 ? static_cast<int32_t>(std::ceil(wait * 1000.0)) : 0;
}

FramePacer::Decision FramePacer::Decide(double now, bool animating, std::optional<double> nextTimeout, bool vsync) const {
    const bool settling = now - lastActivity < settle;
    if (animating || settling) return {Decision::Kind::Frame, SleepBeforeFrame(now, vsync)};
    if (nextTimeout) {
        if (*nextTimeout <= framePeriod) {
            // Due within a frame: sleep till then and run it.
            const int32_t ms = std::max(0, static_cast<int32_t>(std::ceil(*nextTimeout * 1000.0)));
            // The longer wait wins, so a timeout due sooner than the frame rate allows is held
            // back.
            return {Decision::Kind::Frame, std::max(ms, SleepBeforeFrame(now, vsync))};
        }
        return {Decision::Kind::WaitForEvents, static_cast<int32_t>(std::ceil(*nextTimeout * 1000.0))};
    }
    return {Decision::Kind::WaitForEvents, -1};
}

}  // namespace qb::ui
