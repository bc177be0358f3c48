/*
 * Reads seconds from SDL's performance counter and sleeps in whole milliseconds.
 */
#include "host/sdl/SdlMonotonicClock.h"

#include <SDL.h>

#include <cmath>

namespace qb {

double SdlMonotonicClock::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlMonotonicClock::Sleep(double seconds) {
    if (seconds <= 0.0) return;
    // Rounded up, so 0.0004 s waits 1 ms, not 0.
    SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000.0)));
}

}  // namespace qb
