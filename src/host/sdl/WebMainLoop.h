#pragma once

#include "host/sdl/SdlHost.h"

namespace qb {

// The browser's frame loop: the page calls back once per display frame (emscripten_set_main_loop)
// and the game keeps its idle rule inside it: a frame is drawn only while something moves, input came
// or a timed sequence is due; otherwise the callback returns at once and nothing is drawn. Never
// returns to its caller (the page keeps the program alive); only built for the browser.
int RunWebMainLoop(SdlHost& host, ui::Application& app, const SdlHost::RunOptions& run);

// For a program that runs its own loop instead (playing by itself): after each presented frame, hands
// the browser back its thread until the next display frame, so the page shows the frame and stays
// alive. Does nothing inside the loop above, and on the desktop.
void YieldToBrowserAfterFrame();

}  // namespace qb
