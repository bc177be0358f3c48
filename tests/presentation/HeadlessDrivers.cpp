// The screens' tests draw under SDL's offscreen driver with the dummy sound driver; set before any
// test starts, since a list in the test's environment does not survive test discovery.
#include <cstdlib>

namespace {

const bool HEADLESS_DRIVERS = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
