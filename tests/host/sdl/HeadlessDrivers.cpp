// The host's tests need no display and no sound card: SDL's offscreen video and dummy sound drivers,
// unless the caller chose others.
#include <cstdlib>

namespace {

const bool HEADLESS_DRIVERS = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
