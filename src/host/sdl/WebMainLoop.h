#pragma once

#include <functional>

#include "host/sdl/SdlHost.h"

namespace qb {

// The browser's frame loop: the page calls back once per display frame (emscripten_set_main_loop)
// and the game keeps its idle rule inside it: a frame is drawn only while something moves, input came
// or a timed sequence is due; otherwise the callback returns at once and nothing is drawn. Never
// returns to its caller (the page keeps the program alive); only built for the browser.
int RunWebMainLoop(SdlHost& host, ui::Application& app, const SdlHost::RunOptions& run);

// For a program that steps the game itself (playing by itself): `step` does one frame and answers
// whether to go on; `finish` runs once after the last step and gives the exit code. On the desktop the
// steps run back to back and the code is returned. In the browser each step runs in a display frame
// (a loop of its own would freeze the page) and the call never returns: the objects the two functions
// refer to must live on the caller's stack or longer, which the browser keeps.
int RunEachFrame(std::function<bool()> step, std::function<int()> finish);

}  // namespace qb
