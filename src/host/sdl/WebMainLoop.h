#pragma once

#include <functional>
#include <string>

#include "host/sdl/SdlHost.h"
#include "host/ui/Geometry.h"
#include "host/ui/PointerEvent.h"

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

#ifdef __EMSCRIPTEN__
inline constexpr bool IN_BROWSER = true;
#else
inline constexpr bool IN_BROWSER = false;
#endif

// Work for the browser's frame loop (either of the two above) to do once the first frame is on screen,
// at the start of the next display frame: what the first frame need not wait for (opening the sound
// device, which decodes the first music). An error it throws is logged on the console and the game goes
// on. Only the browser runs it.
void AfterFirstFrame(std::function<void()> work);

// The page's questions to the program: the page reads the text `answer` gives with
// Module.ccall('qb_web_ask', 'string', ['string'], [name]) (the run's state, the scene on screen…);
// an unknown name answers "". Only the browser asks; elsewhere nothing is kept.
void AnswerPage(const std::string& name, std::function<std::string()> answer);

// The finger of a game that plays by itself in the browser when the page's own touch events carry its
// presses (--hand page): each touch it wants is published to the page as Module.qbWantedTouch
// ({n, phase: "down" | "move" | "up", x, y in the design canvas, pageX, pageY in CSS pixels}, and
// window.qbOnWantTouch(want) is called when the page has one), and the page gives it with a real touch
// there. It has arrived once the page has seen a touch event of that kind: SDL takes the touch into its
// queue in that same dispatch, and the next frame reads the queue before the player looks again.
struct PageHand {
    static bool Available();  // only in the browser
    static void Touch(ui::PointerPhase phase, ui::Vec2 at);
    static bool Arrived();
};

}  // namespace qb
