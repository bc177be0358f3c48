/*
 * Drives a headless host through its run loop and through single calls, and checks what the game
 * gets from it: frames, scaled time, pointer positions and pixels. The timing tests hand the host
 * a stepped clock and compare that clock with what the game counted or when its timer fired. The
 * others run two frames by hand to bring the scene up, then read the canvas back or inject input
 * and pump it.
 */
#include "host/sdl/SdlHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/MemoryLog.h"
#include "host/sdl/TestHost.h"
#include "host/null/SteppedClock.h"
#include "host/ui/Application.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"

namespace qb {
namespace {

struct FrameCounter final : ui::Behaviour {
    FrameCounter() : ui::Behaviour("FrameCounter") {}
    int frames = 0;
    void Update(float) override { ++frames; }
};

class EmptyScene final : public ui::Scene {
public:
    explicit EmptyScene(ui::Application& a) : ui::Scene("empty", a) {}
    void Build() override {
        auto& label = Root().Create<ui::Label>("Text", "静かな画面 a still screen");
        label.size = {600, 100};
    }
};

HostOptions Headless(int32_t w, int32_t h) { return test_support::HeadlessWindow(w, h); }

TEST(SdlHostTest, AStillScreenIsNotRedrawnWhileNothingHappens) {
    MemoryLog log;
    SteppedClock clock;
    HostOptions options = Headless(180, 320);
    // The options carry only a pointer, so the clock is declared before the host and outlives it.
    options.clock = &clock;
    SdlHost host(options, log);
    ui::Application app(log, host.Audio());
    auto& counter = app.AddPersistent<FrameCounter>();
    app.Scenes().Register("empty", [](ui::Application& a) { return std::make_unique<EmptyScene>(a); });
    app.Scenes().LoadScene("empty");
    host.Run(app, {{}, 1.5});
    // A quarter second of frames at 60 a second while the start settles, then none: far below 90.
    EXPECT_GE(counter.frames, 14);
    // A quarter second at 60 a second is 15 frames, so the bounds allow one fewer and five more. A
    // loop that kept drawing would count about 90.
    EXPECT_LE(counter.frames, 20);
    // The loop's waits were on its clock, which ran through the second and a half without the machine's.
    EXPECT_NEAR(clock.Seconds(), 1.5, 0.06);
}

TEST(SdlHostTest, TheHostsTimeScaleRunsTheGamesTimersFaster) {
    MemoryLog log;
    SteppedClock clock;
    HostOptions options = Headless(180, 320);
    options.clock = &clock;
    options.timeScale = 3.0;
    SdlHost host(options, log);
    ui::Application app(log, host.Audio());
    app.Scenes().Register("empty", [](ui::Application& a) { return std::make_unique<EmptyScene>(a); });
    app.Scenes().LoadScene("empty");
    double firedAt = -1.0;
    // At scale 3 the timer's 3.0 game seconds pass in 3.0 / 3 = 1.0 second of the clock, well
    // inside the 2.0 the loop runs. If it never fires, firedAt stays at -1 and the check fails.
    app.Sequences().After(3.0, "three game seconds", [&] { firedAt = clock.Seconds(); });
    host.Run(app, {{}, 2.0});
    EXPECT_DOUBLE_EQ(app.TimeScale(), 3.0);
    EXPECT_NEAR(firedAt, 1.0, 0.05);  // three seconds of the game in one of the machine's

    HostOptions wrong = Headless(180, 320);
    wrong.clock = &clock;
    // A negative scale is refused with a logged error, but the host still runs and the game keeps
    // the scale 1.0.
    wrong.timeScale = -2.0;
    SdlHost refusing(wrong, log);
    ui::Application other(log, refusing.Audio());
    other.Scenes().Register("empty", [](ui::Application& a) { return std::make_unique<EmptyScene>(a); });
    other.Scenes().LoadScene("empty");
    refusing.Run(other, {{}, 0.1});
    EXPECT_DOUBLE_EQ(other.TimeScale(), 1.0);
    EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("time scale")));
}

TEST(SdlHostTest, TheCanvasKeepsItsShapeInAnyWindowAndPointersMapIntoIt) {
    MemoryLog log;
    SdlHost host(Headless(400, 400), log);  // square: bars at the sides
    ui::Application app(log, host.Audio());
    app.Scenes().Register("empty", [](ui::Application& a) { return std::make_unique<EmptyScene>(a); });
    app.Scenes().LoadScene("empty");
    app.Frame(0.016);
    app.Frame(0.016);
    // The current scene is there only after the frames above. The button takes up units 0..100
    // both ways at the canvas's corner, so the point (50, 50) is its middle.
    auto& button = app.CurrentScene()->Root().Create<ui::Button>("Corner");
    button.anchor = {0, 0};
    button.pivot = {0, 0};
    button.size = {100, 100};
    int clicks = 0;
    button.click.Connect([&] { ++clicks; });
    const CanvasPixels pixels = host.ReadCanvas(app);
    EXPECT_EQ(pixels.height, 400);
    EXPECT_EQ(pixels.width, 225);  // 720 x 1280 at 400 / 1280
    host.InjectMouse(ui::PointerPhase::Down, {50, 50});
    host.InjectMouse(ui::PointerPhase::Up, {50, 50});
    host.PumpEvents(app);
    EXPECT_EQ(clicks, 1);
    // The new window is wider than the canvas in another proportion, with a scale of 600 / 1280
    // and wider side bars. The same canvas point must still hit the button, now by touch.
    host.SetWindowSize(800, 600);
    host.InjectTouch(ui::PointerPhase::Down, {50, 50}, 1);
    host.InjectTouch(ui::PointerPhase::Up, {50, 50}, 1);
    host.PumpEvents(app);
    EXPECT_EQ(clicks, 2);
}

TEST(SdlHostTest, ASceneDrawnTwiceGivesTheSamePixels) {
    MemoryLog log;
    SdlHost host(Headless(180, 320), log);
    ui::Application app(log, host.Audio());
    app.Scenes().Register("empty", [](ui::Application& a) { return std::make_unique<EmptyScene>(a); });
    app.Scenes().LoadScene("empty");
    app.Frame(0.016);
    app.Frame(0.016);
    const CanvasPixels a = host.ReadCanvas(app);
    const CanvasPixels b = host.ReadCanvas(app);
    EXPECT_EQ(a.rgba, b.rgba);
    size_t lit = 0;
    // Pixels are four bytes each, so this step looks at the red byte alone. Equal pictures prove
    // little if both are blank, hence the count.
    for (size_t i = 0; i < a.rgba.size(); i += 4) lit += a.rgba[i] > 128 ? 1u : 0u;
    EXPECT_GT(lit, 50u);  // the text was drawn
}

}  // namespace
}  // namespace qb
