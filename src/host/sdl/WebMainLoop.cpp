#include "host/sdl/WebMainLoop.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/services/GameDataFolder.h"
#include "host/services/LocalFileSystem.h"
#include "host/services/StdLog.h"
#include "host/ui/DesignCanvas.h"
#include "host/ui/FramePacer.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"

// What the page learns from the loop: the first frame, each drawn frame (its count, the milliseconds it
// took, the last few thousand, and a hook that sees it before the browser shows it), and the end.
EM_JS(void, qb_web_first_frame, (), {
    Module["qbFirstFrame"] = performance.now();
    if (Module["qbOnFirstFrame"]) Module["qbOnFirstFrame"]();
});
EM_JS(void, qb_web_frame_drawn, (double milliseconds), {
    Module["qbFrames"] = (Module["qbFrames"] || 0) + 1;
    var times = Module["qbFrameTimes"] || (Module["qbFrameTimes"] = []);
    if (times.length >= 4096) times.shift();
    times.push(milliseconds);
    if (Module["qbAfterFrame"]) Module["qbAfterFrame"](Module["qbFrames"]);
});
EM_JS(void, qb_web_exited, (int code), {
    Module["qbExitCode"] = code;
    if (Module["qbOnExit"]) Module["qbOnExit"]();
});
// A touch the player wants, at a point of the design canvas, placed on the page as the host letterboxes
// the canvas (the largest that fits, centred). The page counts the touch events it has seen by kind
// (Module.qbTouchesSeen, shell.js).
EM_JS(void, qb_web_want_touch, (int phase, double x, double y, double designW, double designH), {
    var kinds = ["down", "move", "up"];
    var box = Module["canvas"].getBoundingClientRect();
    var scale = Math.min(box.width / designW, box.height / designH);
    var seen = Module["qbTouchesSeen"] || {};
    var want = {
        n: (Module["qbWantedTouches"] || 0) + 1,
        phase: kinds[phase],
        x: x,
        y: y,
        pageX: box.left + (box.width - designW * scale) / 2 + x * scale,
        pageY: box.top + (box.height - designH * scale) / 2 + y * scale,
        seenBefore: seen[kinds[phase]] || 0,
        arrived: false
    };
    Module["qbWantedTouches"] = want.n;
    Module["qbWantedTouch"] = want;
    // Told after the frame, so that the page's answer is no part of it.
    if (window["qbOnWantTouch"]) setTimeout(function() { window["qbOnWantTouch"](want); }, 0);
});
EM_JS(int, qb_web_touch_arrived, (), {
    var want = Module["qbWantedTouch"];
    if (!want || want.arrived) return 1;
    var seen = Module["qbTouchesSeen"] || {};
    if ((seen[want.phase] || 0) <= want.seenBefore) return 0;
    want.arrived = true;
    return 1;
});

namespace qb {
namespace {

ui::Application* pageApp = nullptr;  // for the page's questions below

std::map<std::string, std::function<std::string()>>& PageAnswers() {
    static std::map<std::string, std::function<std::string()>> answers;
    return answers;
}

void CollectPressable(const ui::Node& node, std::string& out) {
    if (!node.IsVisibleInTree()) return;
    if (node.TakesPointer() && node.IsInputEnabledInTree()) {
        const ui::Vec2 size = node.Size();
        const ui::Vec2 centre = node.WorldTransform().Apply({size.x * 0.5f, size.y * 0.5f});
        const ui::Vec2 inset = node.WorldTransform().Apply({std::min(12.0f, size.x * 0.25f), size.y * 0.5f});
        if (!out.empty()) out += ',';
        out += "{\"name\":\"";
        for (const char c : node.name) {
            if (c == '"' || c == '\\') out += '\\';
            if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
        out += "\",\"x\":" + std::to_string(centre.x) + ",\"y\":" + std::to_string(centre.y) +
               ",\"edgeX\":" + std::to_string(inset.x) + ",\"edgeY\":" + std::to_string(inset.y) + "}";
    }
    for (const auto& child : node.Children()) CollectPressable(*child, out);
}

}  // namespace
}  // namespace qb

// For the page's tests: the pressable nodes of the scene on screen, as JSON ([{name, x, y, edgeX,
// edgeY}] in canvas units: the centre and a point just inside the left edge).
extern "C" EMSCRIPTEN_KEEPALIVE const char* qb_web_pressable_nodes() {
    static std::string out;
    out.clear();
    if (qb::pageApp && qb::pageApp->CurrentScene()) qb::CollectPressable(qb::pageApp->CurrentScene()->Root(), out);
    out = "[" + out + "]";
    return out.c_str();
}

// The program's answer to a question of the page (AnswerPage); "" for a name it does not answer or an
// answer that failed (said on the console).
extern "C" EMSCRIPTEN_KEEPALIVE const char* qb_web_ask(const char* name) {
    static std::string out;
    out.clear();
    const auto found = qb::PageAnswers().find(name);
    if (found == qb::PageAnswers().end()) return out.c_str();
    try {
        out = found->second();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot answer the page's question %s: %s\n", name, e.what());
        out.clear();
    }
    return out.c_str();
}

// For the page's tests: writes a file of the game's data folder as the game writes its saves (a
// temporary file, then a rename over the old one); 1 when it was written.
extern "C" EMSCRIPTEN_KEEPALIVE int qb_web_write_data_file(const char* path, const char* text) {
    try {
        qb::StdLog log;
        qb::LocalFileSystem files(qb::GameDataFolder::Open(std::nullopt), log);
        const std::string body(text);
        return files.WriteAtomic(path, std::vector<uint8_t>(body.begin(), body.end())) ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot write %s: %s\n", path, e.what());
        return 0;
    }
}

namespace qb {
namespace {

double NowSeconds() { return emscripten_get_now() / 1000.0; }

std::function<void()>& LaterWork() {
    static std::function<void()> work;
    return work;
}
bool firstFrameShown = false;  // the first frame's callback has returned, so the browser shows it

// At the start of a display frame: the work that waited for the first frame, once.
void RunLaterWork() {
    if (!firstFrameShown || !LaterWork()) return;
    const std::function<void()> work = std::exchange(LaterWork(), nullptr);
    try {
        work();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ERROR: after the first frame: %s\n", e.what());
    }
}

struct WebLoop {
    WebLoop(SdlHost& h, ui::Application& a, SdlHost::RunOptions r) : host(h), app(a), run(std::move(r)) {}

    SdlHost& host;
    ui::Application& app;
    SdlHost::RunOptions run;
    ui::FramePacer pacer;
    double start = NowSeconds();
    double last = start;
    double waitUntil = -1.0;  // while waiting: when the next timed sequence is due (-1: none)
    bool waiting = false;
    bool first = true;
    bool stopped = false;
};

void Stop(WebLoop& loop) {
    loop.stopped = true;
    emscripten_cancel_main_loop();
    qb_web_exited(0);
}

void Step(void* arg) {
    WebLoop& loop = *static_cast<WebLoop*>(arg);
    if (loop.stopped) return;
    RunLaterWork();
    ui::Application& app = loop.app;
    const double t = NowSeconds();
    if (app.QuitRequested() || (loop.run.quitAfterSeconds > 0.0 && t - loop.start >= loop.run.quitAfterSeconds)) {
        Stop(loop);
        return;
    }
    SDL_PumpEvents();
    const bool input = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    if (input) loop.pacer.NoteActivity(t);
    if (!loop.host.PumpEvents(app)) {
        Stop(loop);
        return;
    }
    if (!input && loop.waiting && (loop.waitUntil < 0.0 || t < loop.waitUntil)) return;  // idle: nothing drawn
    const double frameStart = NowSeconds();
    app.Frame(frameStart - loop.last);
    loop.last = frameStart;
    loop.pacer.NoteFrame(frameStart);
    loop.host.Render(app);
    if (loop.first && app.CurrentScene()) {
        loop.first = false;
        qb_web_first_frame();
        firstFrameShown = true;
        if (loop.run.onFirstFrame) loop.run.onFirstFrame();
    }
    const double end = NowSeconds();
    qb_web_frame_drawn((end - frameStart) * 1000.0);
    // The browser already paces frames to the display, so only the choice to draw the next one is left.
    const ui::FramePacer::Decision d = loop.pacer.Decide(end, loop.first || app.IsAnimating(), app.NextTimeout(), true);
    loop.waiting = d.kind == ui::FramePacer::Decision::Kind::WaitForEvents;
    loop.waitUntil = loop.waiting && d.milliseconds >= 0 ? end + d.milliseconds / 1000.0 : -1.0;
    if (app.QuitRequested()) Stop(loop);
}

}  // namespace

int RunWebMainLoop(SdlHost& host, ui::Application& app, const SdlHost::RunOptions& run) {
    // Lives as long as the page: the program's stack is never unwound once the loop runs.
    static std::optional<WebLoop> loop;
    loop.emplace(host, app, run);
    pageApp = &app;
    loop->pacer.NoteActivity(loop->start);
    // Nothing shows yet, so the first scene is built at once rather than one step a frame.
    for (int guard = 0; guard < 10000 && !app.CurrentScene() && app.Scenes().IsLoadingActively(); ++guard) {
        if (!host.PumpEvents(app)) return 0;
        app.Frame(0.0);
    }
    emscripten_set_main_loop_arg(Step, &*loop, 0, true);
    return 0;  // not reached: the call above does not return
}

namespace {

struct StepLoop {
    std::function<bool()> step;
    std::function<int()> finish;
    bool first = true;
};

void RunStep(void* arg) {
    StepLoop& loop = *static_cast<StepLoop*>(arg);
    RunLaterWork();
    const double start = NowSeconds();
    bool more = false;
    try {
        more = loop.step();
    } catch (const std::exception& e) {
        // The browser would be the next catcher: the program's own handler is not on the stack here.
        std::fprintf(stderr, "Quendrabask stopped: %s\n", e.what());
        emscripten_cancel_main_loop();
        qb_web_exited(1);
        return;
    }
    qb_web_frame_drawn((NowSeconds() - start) * 1000.0);
    if (loop.first) {
        loop.first = false;
        qb_web_first_frame();
        firstFrameShown = true;
    }
    if (more) return;
    emscripten_cancel_main_loop();
    qb_web_exited(loop.finish ? loop.finish() : 0);
}

}  // namespace

int RunEachFrame(std::function<bool()> step, std::function<int()> finish) {
    static std::optional<StepLoop> loop;
    loop.emplace(StepLoop{std::move(step), std::move(finish)});
    emscripten_set_main_loop_arg(RunStep, &*loop, 0, true);
    return 0;  // not reached
}

void AnswerPage(const std::string& name, std::function<std::string()> answer) { PageAnswers()[name] = std::move(answer); }

void AfterFirstFrame(std::function<void()> work) { LaterWork() = std::move(work); }

bool PageHand::Available() { return true; }

void PageHand::Touch(ui::PointerPhase phase, ui::Vec2 at) {
    qb_web_want_touch(static_cast<int>(phase), at.x, at.y, ui::DESIGN_SIZE.x, ui::DESIGN_SIZE.y);
}

bool PageHand::Arrived() { return qb_web_touch_arrived() != 0; }

}  // namespace qb

#else

#include <utility>

namespace qb {

int RunEachFrame(std::function<bool()> step, std::function<int()> finish) {
    while (step()) {
    }
    return finish ? finish() : 0;
}

void AnswerPage(const std::string&, std::function<std::string()>) {}

void AfterFirstFrame(std::function<void()>) {}

bool PageHand::Available() { return false; }

// Never used outside the browser (Available() says so): a touch has nowhere to go and arrives at once.
void PageHand::Touch(ui::PointerPhase, ui::Vec2) {}

bool PageHand::Arrived() { return true; }

}  // namespace qb

#endif
