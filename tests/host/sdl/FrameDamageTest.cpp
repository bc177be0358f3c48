// Drawing only what changed: the comparison of two frames' calls, and the pixels the SDL back end draws
// that way against drawing every frame whole.
#include "host/sdl/FrameDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "host/null/MemoryLog.h"
#include "host/sdl/TestHost.h"
#include "host/sdl/SdlHost.h"
#include "host/ui/Application.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/Node.h"

namespace qb {
namespace {

const PixelRect CANVAS{0, 0, 720, 1280};

DrawnCall Call(uint64_t hash, PixelRect bounds) { return {hash, bounds}; }

TEST(FrameDamageTest, ComparesTwoFramesCalls) {
    const DrawnCall background = Call(1, CANVAS);
    const DrawnCall label = Call(2, {10, 10, 100, 20});
    const DrawnCall icon = Call(3, {300, 300, 40, 40});
    const DrawnCall iconMoved = Call(4, {304, 300, 40, 40});
    const DrawnCall far = Call(5, {600, 1200, 20, 20});
    struct Case {
        const char* what;
        std::vector<DrawnCall> before, now;
        bool whole;
        std::vector<PixelRect> rects;
    };
    const std::vector<Case> cases = {
        {"the same calls", {background, label, icon}, {background, label, icon}, false, {}},
        {"a call moved: where it was and where it is", {background, label, icon}, {background, label, iconMoved}, false,
         {{300, 300, 44, 40}}},
        {"a call gone", {background, label, icon}, {background, label}, false, {{300, 300, 40, 40}}},
        {"a call come", {background, label}, {background, label, icon}, false, {{300, 300, 40, 40}}},
        {"two changes far apart stay apart", {background, label, icon}, {background, iconMoved, far}, false,
         {{10, 10, 100, 20}, {300, 300, 44, 40}, {600, 1200, 20, 20}}},
        {"two calls found in both that swapped places: the one out of order is drawn again",
         {background, label, icon}, {background, icon, label}, false, {{300, 300, 40, 40}}},
        {"a call drawn under the background now: it is drawn again, the rest kept",
         {background, label, icon}, {icon, background, label}, false, {{300, 300, 40, 40}}},
        {"a change over most of the canvas", {background, label}, {Call(9, CANVAS), label}, true, {}},
        {"the first frame", {}, {background}, true, {}},
        {"a call drawn twice, once less", {background, icon, icon}, {background, icon}, false, {{300, 300, 40, 40}}},
        {"a change outside the canvas", {background}, {background, Call(7, {-50, -50, 20, 20})}, false, {}},
    };
    for (const Case& c : cases) {
        FrameDamage d = CompareFrames(c.before, c.now, CANVAS);
        EXPECT_EQ(d.whole, c.whole) << c.what;
        if (!c.whole) {
            std::vector<PixelRect> expected = c.rects;
            const auto order = [](const PixelRect& a, const PixelRect& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); };
            std::sort(d.rects.begin(), d.rects.end(), order);
            std::sort(expected.begin(), expected.end(), order);
            EXPECT_EQ(d.rects, expected) << c.what;
        }
    }
}

TEST(FrameDamageTest, ManySmallChangesAreJoinedIntoAFewRectanglesThatCoverThem) {
    std::vector<DrawnCall> before = {Call(1, CANVAS)}, now = {Call(1, CANVAS)};
    std::vector<PixelRect> small;
    // Two groups far apart: five down the left edge, five down the right.
    for (int i = 0; i < 10; ++i) small.push_back({i < 5 ? 10 : 600, (i % 5) * 180, 20, 20});
    for (size_t i = 0; i < small.size(); ++i) now.push_back(Call(100 + i, small[i]));
    const FrameDamage d = CompareFrames(before, now, CANVAS, DamageLimits{0.9, 4});
    ASSERT_FALSE(d.whole);
    EXPECT_LE(d.rects.size(), 4u);
    for (const PixelRect& r : small) {
        EXPECT_TRUE(std::any_of(d.rects.begin(), d.rects.end(), [&](const PixelRect& c) { return Intersect(c, r) == r; }))
            << r.x << "," << r.y << " is not covered";
    }
    // Joined each with its own group, not into one box across the canvas.
    int64_t area = 0;
    for (const PixelRect& r : d.rects) area += r.Area();
    EXPECT_LT(area, 2 * 20 * 740 + 1);
}

// --- the back end ---

using test_support::BuiltScene;

// Upright strips of the opaque stone texture, each a line of it in its own shade (as a corridor's floor
// is drawn), sliding along the texture by `scroll`.
class Strips final : public ui::Node {
public:
    using Node::Node;
    float scroll = 0.0f;
    void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float alpha) const override {
        std::vector<ui::Vertex> v;
        std::vector<int32_t> idx;
        for (int i = 0; i < 40; ++i) {
            const float y0 = 400.0f + 6.0f * static_cast<float>(i), y1 = y0 + 6.0f;
            const float line = std::floor((static_cast<float>(i) * 5.0f + scroll) * 1.0f);
            const float t0 = std::fmod(line, 256.0f) / 256.0f, t1 = t0 + 1.0f / 256.0f;
            const auto shade = static_cast<uint8_t>(90 + i * 4);
            const ui::Color c = ui::Color{shade, shade, static_cast<uint8_t>(shade / 2 + 100), 255}.MultipliedAlpha(alpha);
            const auto at = static_cast<int32_t>(v.size());
            const float w = 300.0f + 8.0f * static_cast<float>(i);
            v.push_back({world.Apply({360 - w, y0}), {0, t0}, c});
            v.push_back({world.Apply({360 + w, y0}), {1, t0}, c});
            v.push_back({world.Apply({360 + w, y1}), {1, t1}, c});
            v.push_back({world.Apply({360 - w, y1}), {0, t1}, c});
            for (const int32_t o : {0, 1, 2, 0, 2, 3}) idx.push_back(at + o);
        }
        canvas.DrawTriangles("stone", v, idx);
    }
};

struct Scene {
    ui::Panel* cover = nullptr;
    Strips* strips = nullptr;
    ui::Image* icon = nullptr;
    ui::Image* other = nullptr;
    ui::Label* label = nullptr;
    ui::Node* clipped = nullptr;
};

struct Drawn {
    std::vector<CanvasPixels> frames;
    std::vector<SdlHost::FrameStats> stats;
};

// Plays the same changes through a host that draws only what changed or one that draws every frame.
Drawn Play(bool changesOnly, int32_t frames) {
    MemoryLog log;
    HostOptions o = test_support::HeadlessWindow(360, 640);
    o.dataDir = QB_DATA_DIR;
    o.spriteDir = QB_SPRITE_DIR;
    o.fontDir = QB_FONT_DIR;
    o.drawChangesOnly = changesOnly;
    SdlHost host(o, log);
    ui::Application app(log, host.Audio());
    Scene s;
    app.Scenes().Register("built", [&s](ui::Application& a) {
        return std::make_unique<BuiltScene>(a, [&s](ui::Node& root) {
            auto& back = root.Create<ui::Panel>("Back");
            back.anchor = back.pivot = {0, 0};
            back.size = {720, 1280};
            back.color = ui::Color{30, 34, 48, 255};
            s.strips = &root.Create<Strips>("Strips");
            s.strips->anchor = s.strips->pivot = {0, 0};
            s.strips->size = {720, 1280};
            s.icon = &root.Create<ui::Image>("Icon", "broadsword");
            s.icon->size = {120, 120};
            s.icon->position = {-200, -300};
            s.other = &root.Create<ui::Image>("Other", "bordered-shield");
            s.other->size = {120, 120};
            s.other->position = {-150, -280};
            s.label = &root.Create<ui::Label>("Label", "Level 1");
            s.label->size = {500, 80};
            s.label->position = {0, 400};
            auto& box = root.Create<ui::Node>("Box");
            box.size = {200, 200};
            box.position = {200, 300};
            box.clipChildren = true;
            s.clipped = &box.Create<ui::Image>("Clipped", "bubbling-flask");
            s.clipped->size = {160, 160};
            s.cover = &root.Create<ui::Panel>("Cover");
            s.cover->anchor = s.cover->pivot = {0, 0};
            s.cover->size = {720, 1280};
            s.cover->color = ui::Color{0, 0, 0, 0};
        });
    });
    app.Scenes().LoadScene("built");
    app.Frame(0.0);
    app.Frame(0.0);
    Drawn out;
    for (int32_t f = 0; f < frames; ++f) {
        if (f < 12) s.icon->position.x += 7.0f;                                     // a small move
        if (f >= 8 && f < 16) s.strips->scroll += 1.0f;                             // the strips slide
        if (f == 5) s.label->text = "Level 2";                                      // a text changes
        if (f >= 16 && f < 22) s.clipped->position.x += 25.0f;                      // under a clip
        if (f == 22) s.icon->drawOrder = 1;                                          // two overlapping calls
        if (f == 24) s.other->visible = false;                                      // something goes
        if (f >= 26 && f < 30) s.cover->color.a = static_cast<uint8_t>(40 * (f - 25));  // a fade
        if (f == 31) s.cover->color.a = 0;
        app.Frame(1.0 / 60.0);
        out.frames.push_back(host.ReadCanvas(app));
        out.stats.push_back(host.LastFrame());
    }
    return out;
}

TEST(FrameDamageTest, DrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingEverything) {
    constexpr int32_t FRAMES = 34;
    const Drawn changes = Play(true, FRAMES);
    const Drawn whole = Play(false, FRAMES);
    ASSERT_EQ(changes.frames.size(), whole.frames.size());
    for (size_t f = 0; f < changes.frames.size(); ++f) {
        const CanvasPixels& a = changes.frames[f];
        const CanvasPixels& b = whole.frames[f];
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        int32_t differing = 0;
        for (size_t i = 0; i < a.rgba.size(); i += 4) {
            for (size_t k = 0; k < 3; ++k) {
                if (std::abs(static_cast<int>(a.rgba[i + k]) - static_cast<int>(b.rgba[i + k])) > 1) {
                    ++differing;
                    break;
                }
            }
        }
        // A stretched picture cut by a changed area is sampled afresh inside it (SDL scales the part it
        // draws), so a few of its pixels may take the texel beside; anything left behind or missed
        // would differ over whole shapes.
        EXPECT_LE(differing, 360 * 640 / 1000) << "frame " << f;
        EXPECT_TRUE(whole.stats[f].whole) << "frame " << f;
    }
    // The host that drew only the changes drew less: nothing at all in a frame where nothing changed,
    // and a small part of the canvas for a small move.
    const int64_t canvas = 360 * 640;
    EXPECT_FALSE(changes.stats[3].whole);
    EXPECT_GT(changes.stats[3].pixels, 0);
    EXPECT_LT(changes.stats[3].pixels, canvas / 10);
    EXPECT_EQ(changes.stats[33].pixels, 0);
    EXPECT_GT(changes.stats[33].calls, 0);
    // Two calls found in both frames swapped places: only where they are is drawn again.
    EXPECT_FALSE(changes.stats[22].whole);
    EXPECT_LT(changes.stats[22].pixels, canvas / 4);
    EXPECT_TRUE(changes.stats[27].whole);  // the fade covers the canvas
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// A headless host showing a white ground and a group at (100, 100), 400 × 300 units, whose parts
// `fill` makes.
struct GroupScene {
    MemoryLog log;
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<ui::Application> app;
    ui::Node* group = nullptr;

    explicit GroupScene(std::function<void(ui::Node&)> fill) {
        HostOptions o = test_support::HeadlessWindow(360, 640);
        o.spriteDir = QB_SPRITE_DIR;
        host = std::make_unique<SdlHost>(o, log);
        app = std::make_unique<ui::Application>(log, host->Audio());
        app->Scenes().Register("built", [this, fill](ui::Application& a) {
            return std::make_unique<BuiltScene>(a, [this, fill](ui::Node& root) {
                auto& ground = root.Create<ui::Panel>("Ground");
                ground.anchor = ground.pivot = {0, 0};
                ground.size = {720, 1280};
                ground.color = ui::Color{255, 255, 255, 255};
                group = &root.Create<ui::Node>("Group");
                group->anchor = group->pivot = {0, 0};
                group->position = {100, 100};
                group->size = {400, 300};
                fill(*group);
            });
        });
        app->Scenes().LoadScene("built");
        app->Frame(0.0);
        app->Frame(0.0);
    }
};

// Two overlapping opaque squares in a half-faded group over a white ground.
struct LayerScene : GroupScene {
    explicit LayerScene(bool oneLayer)
        : GroupScene([oneLayer](ui::Node& g) {
              g.opacity = 0.5f;
              g.drawsAsOneLayer = oneLayer;
              auto& back = g.Create<ui::Panel>("Back");
              back.anchor = back.pivot = {0, 0};
              back.size = {300, 200};
              back.color = ui::Color{200, 0, 0, 255};
              auto& front = g.Create<ui::Panel>("Front");
              front.anchor = front.pivot = {0, 0};
              front.position = {100, 100};
              front.size = {300, 200};
              front.color = ui::Color{200, 0, 0, 255};
          }) {}
    static int Red(const CanvasPixels& p, int x, int y) {
        return p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
    }
    static int Green(const CanvasPixels& p, int x, int y) {
        return p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4 + 1];
    }
};

TEST(FrameDamageTest, AFadedLayerShowsNothingOfItsPartsThroughEachOther) {
    // Canvas units are half pixels here: the squares overlap from (100, 100) to (200, 150) in pixels.
    LayerScene layered(true);
    const CanvasPixels one = layered.host->ReadCanvas(*layered.app);
    const int alone = LayerScene::Green(one, 70, 70), overlap = LayerScene::Green(one, 150, 120);
    EXPECT_NEAR(alone, 127, 3);
    EXPECT_NEAR(overlap, alone, 2) << "the back square shows through the front one";
    EXPECT_NEAR(LayerScene::Red(one, 150, 120), LayerScene::Red(one, 70, 70), 2);

    // Moved by whole pixels and still the same picture, the layer is one call drawn again where it was
    // and where it is.
    layered.group->position.x += 20.0f;
    layered.app->Frame(1.0 / 60.0);
    const CanvasPixels moved = layered.host->ReadCanvas(*layered.app);
    EXPECT_EQ(layered.host->LastFrame().calls, 2);
    EXPECT_NEAR(LayerScene::Green(moved, 160, 120), alone, 2);
    EXPECT_EQ(LayerScene::Green(moved, 52, 70), 255) << "where the layer was is uncovered";

    // Drawn part by part, each square is faded on its own and the overlap is darker.
    LayerScene parts(false);
    const CanvasPixels two = parts.host->ReadCanvas(*parts.app);
    EXPECT_LT(LayerScene::Green(two, 150, 120), LayerScene::Green(two, 70, 70) - 40);
}

// An opaque group (a view's stone) over a white ground: a panel that covers it and a picture on it.
struct OpaqueLayerScene : GroupScene {
    ui::Image* icon = nullptr;

    explicit OpaqueLayerScene(bool oneLayer)
        : GroupScene([oneLayer](ui::Node& g) {
              g.drawsAsOneLayer = oneLayer;
              g.layerIsOpaque = oneLayer;
              auto& back = g.Create<ui::Panel>("Back");
              back.fillParent = true;
              back.color = ui::Color{40, 60, 80, 255};
              auto& picture = g.Create<ui::Image>("Icon", "broadsword");
              picture.size = {160, 160};
              picture.color = ui::Color{255, 220, 120, 200};
          }) {
        icon = dynamic_cast<ui::Image*>(group->Find("Icon"));
    }
};

TEST(FrameDamageTest, AnOpaqueLayerIsDrawnPartByPartWhileItChangesAndAsOneCopyOnceStill) {
    OpaqueLayerScene layered(true), parts(false);
    std::vector<int32_t> calls;
    for (int32_t f = 0; f < 8; ++f) {
        if (f == 4) {
            layered.icon->position.x += 30.0f;
            parts.icon->position.x += 30.0f;
        }
        if (f == 6) {
            layered.group->position.y += 40.0f;
            parts.group->position.y += 40.0f;
        }
        layered.app->Frame(1.0 / 60.0);
        parts.app->Frame(1.0 / 60.0);
        const CanvasPixels a = layered.host->ReadCanvas(*layered.app);
        calls.push_back(layered.host->LastFrame().calls);
        const CanvasPixels b = parts.host->ReadCanvas(*parts.app);
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        int worst = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
        // Inside the layer's picture SDL blends the tinted picture from a copy tinted once (rounded
        // down by 256); part by part, onto the window, it is tinted as it is blended (by 255).
        EXPECT_LE(worst, 2) << "frame " << f;
    }
    // Ground, panel and picture until the group has been the same for three frames running (in the
    // second frame the tinted picture is copied from its tinted copy, which is a change; at the fifth
    // the picture moves within the group); then the ground and one copy, still one copy when the
    // group moves whole.
    EXPECT_EQ(calls, (std::vector<int32_t>{3, 3, 3, 2, 3, 3, 2, 2}));
    EXPECT_TRUE(layered.log.Errors().empty());
}

}  // namespace
}  // namespace qb
