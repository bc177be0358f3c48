// Clipping and the widgets as the software renderer draws them, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/null/MemoryLog.h"
#include "host/sdl/TestHost.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlHost.h"
#include "host/ui/Application.h"
#include "host/ui/Button.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/WidgetLook.h"

namespace qb {
namespace {

using ui::Color;
using ui::Node;
using ui::Panel;
using ui::Vec2;

HostOptions Headless(int32_t w, int32_t h) { return test_support::HeadlessWindow(w, h); }

// The colour at a point of the canvas (layout units) in a picture of the canvas.
Color At(const CanvasPixels& p, Vec2 canvas) {
    const float scale = static_cast<float>(p.width) / 720.0f;
    const int x = static_cast<int>(canvas.x * scale);
    const int y = static_cast<int>(canvas.y * scale);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

template <class T = Node>
T& Box(Node& parent, const std::string& name, ui::Rect r) {
    auto& n = parent.Create<T>(name);
    n.anchor = {0, 0};
    n.pivot = {0, 0};
    n.position = {r.x, r.y};
    n.size = {r.w, r.h};
    return n;
}

void Save(const CanvasPixels& p, const std::string& name) {
    WritePng(p, std::string(QB_GOLDEN_ACTUAL_DIR) + "/" + name + ".png");
}

constexpr Color RED{255, 0, 0, 255};
constexpr Color BLUE{0, 0, 255, 255};
constexpr Color GREEN{0, 255, 0, 255};
constexpr Color BLACK{0, 0, 0, 255};

TEST(SdlClipTest, NestedClipsIntersectInAnyWindowShape) {
    // 360 x 640: half scale; 400 x 400: bars at the sides; 900 x 800: bars, a scale that is no simple fraction.
    for (const auto& [w, h] : {std::pair{360, 640}, std::pair{400, 400}, std::pair{900, 800}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        MemoryLog log;
        SdlHost host(Headless(w, h), log);
        ui::Application app(log, host.Audio());
        Node& outer = Box(app.Overlay(), "Outer", {100, 100, 300, 300});  // 100..400
        outer.clipChildren = true;
        Box<Panel>(outer, "Red", {-100, -100, 720, 1280}).color = RED;  // the whole canvas, clipped
        Node& inner = Box(outer, "Inner", {200, 200, 300, 300});        // 300..600 on the canvas
        inner.clipChildren = true;
        Box<Panel>(inner, "Blue", {-300, -300, 720, 1280}).color = BLUE;
        Node& apart = Box(outer, "Apart", {400, 400, 100, 100});  // 500..600: outside the outer clip
        apart.clipChildren = true;
        Box<Panel>(apart, "Green", {-500, -500, 720, 1280}).color = GREEN;
        Box<Panel>(app.Overlay(), "After", {600, 1100, 100, 100}).color = GREEN;  // no clip left on

        const CanvasPixels p = host.ReadCanvas(app);
        EXPECT_EQ(At(p, {50, 50}), BLACK);
        EXPECT_EQ(At(p, {150, 150}), RED);
        EXPECT_EQ(At(p, {390, 200}), RED);
        EXPECT_EQ(At(p, {350, 350}), BLUE);   // inside both
        EXPECT_EQ(At(p, {450, 450}), BLACK);  // inside the inner clip only
        EXPECT_EQ(At(p, {550, 550}), BLACK);  // an empty intersection shows nothing at all
        EXPECT_EQ(At(p, {650, 1150}), GREEN);
        EXPECT_EQ(At(p, {650, 650}), BLACK);
        EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
        if (w == 400) Save(p, "clip_nested");
    }
}

TEST(SdlWidgetsTest, AListASliderAndTogglesDrawInTheGamesLook) {
    MemoryLog log;
    SdlHost host(Headless(360, 640), log);
    ui::Application app(log, host.Audio());
    Box<Panel>(app.Overlay(), "Background", {0, 0, 720, 1280}).color = ui::look::BACKGROUND;
    auto& list = Box<ui::ScrollView>(app.Overlay(), "List", {60, 80, 600, 500});
    list.background = ui::look::PANEL;
    list.SetRows(100, 100, [](int32_t index) {
        auto row = std::make_unique<Panel>("Row");
        row->color = index % 2 ? ui::look::FRAME : ui::look::PANEL;
        return row;
    });
    auto& slider = Box<ui::Slider>(app.Overlay(), "Slider", {120, 700, 480, 88});
    slider.SetValue(7);
    auto& on = Box<ui::Toggle>(app.Overlay(), "On", {160, 900, 136, 88});
    on.SetOn(true);
    Box<ui::Toggle>(app.Overlay(), "Off", {424, 900, 136, 88});
    for (int i = 0; i < 20; ++i) app.Frame(1.0 / 60.0);
    list.ScrollTo(350);

    const CanvasPixels p = host.ReadCanvas(app);
    Save(p, "widgets");
    // Rows 3 (frame colour) and 4 (panel colour) under the top of the view, nothing of them above it.
    EXPECT_EQ(At(p, {300, 85}), ui::look::FRAME);
    EXPECT_NE(At(p, {300, 170}), ui::look::FRAME);
    EXPECT_NE(At(p, {300, 170}), ui::look::BACKGROUND);
    EXPECT_EQ(At(p, {300, 60}), ui::look::BACKGROUND);
    EXPECT_EQ(At(p, {300, 600}), ui::look::BACKGROUND);
    // The scroll bar at the right edge of the view, a little way down.
    const float barY = 80 + (500 - 500 * 500 / 10000.0f) * 350 / 9500.0f + 10;
    EXPECT_NE(At(p, {653, barY}), At(p, {600, barY}));
    // The slider: gold up to its knob at 7, the frame colour after; the knob in the text colour.
    const Vec2 knob = Vec2{120, 700} + slider.KnobCentre(7);
    EXPECT_EQ(At(p, {knob.x - 60, knob.y + 2}), ui::look::GOLD);
    EXPECT_EQ(At(p, {knob.x + 90, knob.y + 2}), ui::look::FRAME);
    EXPECT_EQ(At(p, {knob.x - 12, knob.y - 12}), ui::look::TEXT);
    // The toggles: on is gold with its knob right, off the frame colour with its knob left.
    EXPECT_EQ(At(p, {180, 944}), ui::look::GOLD);
    EXPECT_EQ(At(p, {258, 944}), ui::look::TEXT);
    EXPECT_EQ(At(p, {542, 944}), ui::look::FRAME);
    EXPECT_EQ(At(p, {462, 944}), ui::look::TEXT);
}

TEST(SdlWidgetsTest, MouseAndTouchDragsTheWheelAndTheBackKeyReachTheWidgetsThroughSdl) {
    MemoryLog log;
    SdlHost host(Headless(360, 640), log);
    ui::Application app(log, host.Audio());
    auto& list = Box<ui::ScrollView>(app.Overlay(), "List", {60, 80, 600, 800});
    int taps = 0;
    list.SetRows(100, 100, [&](int32_t) {
        auto row = std::make_unique<ui::Button>("Row");
        row->click.Connect([&] { ++taps; });
        return row;
    });
    auto& slider = Box<ui::Slider>(app.Overlay(), "Slider", {120, 1000, 480, 88});
    for (int i = 0; i < 20; ++i) app.Frame(1.0 / 60.0);

    host.InjectMouse(ui::PointerPhase::Down, {360, 700});
    for (int y = 680; y >= 400; y -= 20) host.InjectMouse(ui::PointerPhase::Move, {360, static_cast<float>(y)});
    host.PumpEvents(app);
    app.Frame(1.0 / 60.0);
    app.Frame(1.0 / 60.0);  // held still: no fling
    host.InjectMouse(ui::PointerPhase::Up, {360, 400});
    host.PumpEvents(app);
    EXPECT_NEAR(list.Offset(), 300.0f, 2.0f);  // a window pixel is two layout units here
    EXPECT_EQ(taps, 0);

    host.InjectWheel({360, 500}, 1.0f);  // one notch up
    host.PumpEvents(app);
    EXPECT_NEAR(list.Offset(), 300.0f - list.wheelStep, 2.0f);
    host.InjectWheel({360, 1200}, -1.0f);  // not over the list: nothing scrolls
    host.PumpEvents(app);
    EXPECT_NEAR(list.Offset(), 300.0f - list.wheelStep, 2.0f);

    host.InjectTouch(ui::PointerPhase::Down, {120 + slider.KnobCentre(0).x, 1044}, 3);
    host.InjectTouch(ui::PointerPhase::Move, {120 + slider.KnobCentre(9).x, 1044}, 3);
    host.InjectTouch(ui::PointerPhase::Up, {120 + slider.KnobCentre(9).x, 1044}, 3);
    host.PumpEvents(app);
    EXPECT_EQ(slider.Value(), 9);

    std::vector<std::string> heard;
    app.onBackUnhandled = [&] { heard.push_back("game"); };
    Node& window = Box<Panel>(app.Overlay(), "Window", {100, 300, 520, 600});
    app.Windows().Open(window, [&] {
        heard.push_back("window");
        window.Destroy();
        return true;
    });
    host.InjectBackKey();
    host.PumpEvents(app);
    app.Frame(1.0 / 60.0);
    host.InjectBackKey();
    host.PumpEvents(app);
    EXPECT_THAT(heard, ::testing::ElementsAre("window", "game"));
}

}  // namespace
}  // namespace qb
