// The canvas's richer drawing, read back from SDL's software renderer under the offscreen driver:
// nine-slice panels, perspective planes with a scrolling texture, additive blending, font chains.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "host/null/MemoryLog.h"
#include "host/sdl/TestHost.h"
#include "host/sdl/FontLocator.h"
#include "host/sdl/FontSet.h"
#include "host/sdl/SdlHost.h"
#include "host/ui/Application.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/NineSlice.h"
#include "host/ui/PerspectivePlane.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

using test_support::BuiltScene;

// Pictures of the tests' own, in a folder of sprites.
fs::path TestSprites() {
    const fs::path dir = fs::temp_directory_path() / "qb-drawing-pixels-test";
    fs::create_directories(dir);
    // Test programs run side by side and share the folder: each picture is written beside its place
    // and renamed over it, so no reader ever sees one cut short.
    const auto write = [&](const char* name, const char* svg) {
        const fs::path temporary = dir / (std::string(name) + "." + std::to_string(::getpid()) + ".tmp");
        std::ofstream(temporary) << svg;
        fs::rename(temporary, dir / name);
    };
    // A 48-unit frame: a white border 12 wide around a grey centre.
    write("frame9.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
<rect width="48" height="48" fill="#ffffff"/><rect x="12" y="12" width="24" height="24" fill="#404040"/></svg>)");
    // Red above, blue below.
    write("bands.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<rect width="16" height="8" fill="#ff0000"/><rect y="8" width="16" height="8" fill="#0000ff"/></svg>)");
    // A soft round light: opaque white at its centre, clear at its edge.
    write("soft.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<defs><radialGradient id="g"><stop offset="0" stop-color="#ffffff" stop-opacity="1"/>
<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>
<circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg");
    write("red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
<rect width="8" height="8" fill="#ff0000"/></svg>)");
    return dir;
}

struct Fixture {
    MemoryLog log;
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<ui::Application> app;

    explicit Fixture(std::function<void(ui::Node&)> build) {
        HostOptions o = test_support::HeadlessWindow(360, 640);  // half the design canvas: 0.5 pixels a unit
        o.spriteDir = TestSprites().string();
        o.dataDir = QB_DATA_DIR;
        o.fontDir = QB_FONT_DIR;
        host = std::make_unique<SdlHost>(o, log);
        app = std::make_unique<ui::Application>(log, host->Audio());
        app->Scenes().Register("built", [build](ui::Application& a) { return std::make_unique<BuiltScene>(a, build); });
        app->Scenes().LoadScene("built");
        app->Frame(0.0);
        app->Frame(0.0);
    }
    ui::Node& Root() { return app->CurrentScene()->Root(); }
    CanvasPixels Read() { return host->ReadCanvas(*app); }
};

Rgb At(const CanvasPixels& p, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
}

bool Near(Rgb a, Rgb b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

TEST(DrawingPixelsTest, ANineSlicePanelKeepsItsBorderAtThreeSizes) {
    struct Size {
        float x, y, w, h;  // layout units, at 0.5 pixels a unit
    };
    const std::vector<Size> sizes = {{20, 20, 120, 80}, {20, 200, 400, 300}, {20, 600, 680, 120}};
    Fixture f([&](ui::Node& root) {
        for (size_t i = 0; i < sizes.size(); ++i) {
            auto& panel = root.Create<ui::NineSliceImage>("Panel" + std::to_string(i), "frame9", ui::Insets{12, 12, 12, 12});
            panel.border = ui::Insets{24, 24, 24, 24};  // 12 pixels
            panel.anchor = {0, 0};
            panel.pivot = {0, 0};
            panel.position = {sizes[i].x, sizes[i].y};
            panel.size = {sizes[i].w, sizes[i].h};
        }
    });
    const CanvasPixels p = f.Read();
    ASSERT_EQ(p.width, 360);
    const Rgb white{255, 255, 255}, grey{64, 64, 64}, black{0, 0, 0};
    for (const Size& s : sizes) {
        const int x0 = static_cast<int>(s.x / 2), y0 = static_cast<int>(s.y / 2);
        const int w = static_cast<int>(s.w / 2), h = static_cast<int>(s.h / 2);
        const std::string where = std::to_string(w) + "x" + std::to_string(h);
        struct Probe {
            int x, y;
            Rgb expected;
        };
        for (const Probe& probe : {
                 Probe{x0 + 6, y0 + 6, white},              // a corner
                 Probe{x0 + w / 2, y0 + 6, white},          // the top edge, stretched along
                 Probe{x0 + w - 7, y0 + h / 2, white},      // the right edge
                 Probe{x0 + w / 2, y0 + h - 7, white},      // the bottom edge
                 Probe{x0 + 17, y0 + 17, grey},             // just inside the 12-pixel border
                 Probe{x0 + w / 2, y0 + h / 2, grey},       // the centre
                 Probe{x0 + w - 18, y0 + h - 18, grey},
                 Probe{x0 - 3, y0 + h / 2, black},          // outside
                 Probe{x0 + w + 2, y0 + h / 2, black},
             }) {
            EXPECT_TRUE(Near(At(p, probe.x, probe.y), probe.expected))
                << where << " at " << probe.x - x0 << "," << probe.y - y0 << ": " << Show(At(p, probe.x, probe.y));
        }
    }
}

TEST(DrawingPixelsTest, TheGamesOwnPanelAndButtonTakeAnySizeWithTheirFrames) {
    Fixture f([](ui::Node& root) {
        auto& back = root.Create<ui::Panel>("Back");
        back.fillParent = true;
        back.color = {15, 18, 26, 255};
        int i = 0;
        for (const char* sprite : {"ui-panel", "ui-button", "ui-frame"}) {
            auto& p = root.Create<ui::NineSliceImage>(sprite, sprite, ui::Insets{20, 20, 20, 20});
            p.anchor = {0, 0};
            p.pivot = {0, 0};
            p.position = {40, 40.0f + 300.0f * static_cast<float>(i++)};
            p.size = {640, 260};
        }
        auto& spark = root.Create<ui::Image>("Spark", "spark");
        spark.blend = ui::BlendMode::Additive;
        spark.anchor = {0, 0};
        spark.pivot = {0, 0};
        spark.position = {300, 1000};
        spark.size = {120, 120};
        auto& stone = root.Create<ui::PerspectivePlane>("Stone");
        stone.texture = "stone";
        stone.anchor = {0, 1};
        stone.pivot = {0, 1};
        stone.size = {720, 160};
    });
    const CanvasPixels p = f.Read();
    // The panel's frame (#3b4560) along its stretched top edge, its fill (#1c2130) in the middle.
    EXPECT_TRUE(Near(At(p, 180, 20), {59, 69, 96}, 30)) << Show(At(p, 180, 20));
    EXPECT_TRUE(Near(At(p, 180, 85), {28, 33, 48}, 12)) << Show(At(p, 180, 85));
    // The gold frame is empty inside.
    EXPECT_TRUE(Near(At(p, 180, 320 + 66), {15, 18, 26}, 6)) << Show(At(p, 180, 386));
    // The spark adds light at its centre.
    EXPECT_GT(At(p, 180, 530).r, 200);
}

TEST(DrawingPixelsTest, ARotatedNineSliceIsDrawnAndABrokenMeshDrawsNothing) {
    struct BrokenMesh final : ui::Node {
        void DrawSelf(ui::ICanvas& canvas, const ui::Affine& world, float) const override {
            const ui::Vertex v{world.Apply({0, 0}), {0, 0}, ui::Color::White()};
            canvas.DrawTriangles("", {v, v, v}, {0, 1, 7});  // an index past the vertices
        }
    };
    Fixture f([](ui::Node& root) {
        auto& panel = root.Create<ui::NineSliceImage>("Tilted", "frame9", ui::Insets{12, 12, 12, 12});
        panel.size = {400, 300};
        panel.rotation = 30.0f;
        root.Create<BrokenMesh>();
    });
    const CanvasPixels p = f.Read();
    EXPECT_TRUE(Near(At(p, 180, 320), {64, 64, 64})) << Show(At(p, 180, 320));  // the centre, grey
    EXPECT_TRUE(Near(At(p, 5, 5), {0, 0, 0}));
}

enum class Band { Red, Blue, Other };

Band BandAt(const CanvasPixels& p, int x, int y) {
    const Rgb c = At(p, x, y);
    if (c.r > 150 && c.b < 90) return Band::Red;
    if (c.b > 150 && c.r < 90) return Band::Blue;
    return Band::Other;
}

// The bands down the middle column, from the bottom (near) up to the far edge.
std::vector<std::pair<Band, int>> Runs(const CanvasPixels& p, int top) {
    std::vector<std::pair<Band, int>> runs;
    for (int y = p.height - 1; y >= top; --y) {
        const Band b = BandAt(p, p.width / 2, y);
        if (b == Band::Other) continue;
        if (runs.empty() || runs.back().first != b) runs.emplace_back(b, 0);
        ++runs.back().second;
    }
    return runs;
}

TEST(DrawingPixelsTest, APerspectiveQuadForeshortensItsTextureAndScrollsIt) {
    ui::PerspectivePlane* plane = nullptr;
    Fixture f([&](ui::Node& root) {
        plane = &root.Create<ui::PerspectivePlane>("Floor");
        plane->fillParent = true;
        plane->texture = "bands";
        plane->depth = 4.0f;
        plane->repeats = 3.0f;
        plane->nearColor = ui::Color::White();
        plane->farColor = ui::Color::White();
    });
    plane->scroll = 0.25f;
    const CanvasPixels a = f.Read();
    const std::vector<std::pair<Band, int>> before = Runs(a, 4);
    ASSERT_GE(before.size(), 5u);
    // Near bands take more of the screen than far ones: the nearest whole band against the farthest.
    EXPECT_GT(before[1].second, 2 * before[before.size() - 2].second);

    plane->scroll = 0.75f;  // half a repeat: every band gives way to the other colour
    const CanvasPixels b = f.Read();
    int flipped = 0, compared = 0;
    for (int y = 8; y < a.height; y += 5) {
        const Band x = BandAt(a, a.width / 2, y), z = BandAt(b, b.width / 2, y);
        if (x == Band::Other || z == Band::Other) continue;
        ++compared;
        flipped += x != z ? 1 : 0;
    }
    ASSERT_GT(compared, 40);
    EXPECT_GT(flipped, compared * 8 / 10) << flipped << " of " << compared;

    // Moving it by frames scrolls it too, and the light dims with distance.
    plane->scroll = 0.25f;
    plane->scrollSpeed = 0.5f;
    for (int i = 0; i < 10; ++i) f.app->Frame(0.1);
    EXPECT_NEAR(plane->scroll, 0.75f, 1e-4f);
    plane->scrollSpeed = 0.0f;
    plane->farColor = {60, 60, 60, 255};
    const CanvasPixels lit = f.Read();
    const Rgb nearPixel = At(lit, lit.width / 2, lit.height - 3), farPixel = At(lit, lit.width / 2, 6);
    EXPECT_GT(std::max(nearPixel.r, nearPixel.b), std::max(farPixel.r, farPixel.b) + 100)
        << Show(nearPixel) << " near, " << Show(farPixel) << " far";
}

TEST(DrawingPixelsTest, AdditiveBlendingAddsLightWhereAlphaCovers) {
    Fixture f([](ui::Node& root) {
        auto& back = root.Create<ui::Panel>("Back");
        back.fillParent = true;
        back.color = {0, 0, 255, 255};
        for (const bool additive : {false, true}) {
            auto& spot = root.Create<ui::Image>(additive ? "Glow" : "Cover", "red");
            spot.anchor = {0, 0};
            spot.pivot = {0, 0};
            spot.position = {additive ? 400.0f : 100.0f, 100};
            spot.size = {100, 100};
            if (additive) spot.blend = ui::BlendMode::Additive;
        }
    });
    const CanvasPixels p = f.Read();
    EXPECT_TRUE(Near(At(p, 75, 75), {255, 0, 0})) << Show(At(p, 75, 75));
    EXPECT_TRUE(Near(At(p, 225, 75), {255, 0, 255})) << Show(At(p, 225, 75));
    EXPECT_TRUE(Near(At(p, 150, 200), {0, 0, 255}));
}

// A tinted or faded picture drawn so again is copied from a copy made in its tint, and a translucent
// fill is copied from a plain picture of its colour: the pixels stay those of drawing each directly.
TEST(DrawingPixelsTest, TintedLightsAndTranslucentFillsDrawnFromTheirCopiesLookAsDrawnDirectly) {
    const auto build = [](ui::Node& root) {
        auto& back = root.Create<ui::Panel>("Back");
        back.fillParent = true;
        back.color = {90, 100, 110, 255};
        const auto add = [&](const char* name, const char* sprite, ui::Vec2 at, ui::Color tint, bool additive) {
            auto& light = root.Create<ui::Image>(name, sprite);
            light.anchor = {0, 0};
            light.pivot = {0, 0};
            light.position = at;
            light.size = {200, 200};
            light.color = tint;
            if (additive) light.blend = ui::BlendMode::Additive;
        };
        add("Warm", "soft", {40, 60}, {255, 180, 80, 200}, false);
        add("Cold", "soft", {260, 60}, {120, 200, 255, 160}, true);
        // A shipped picture drawn at another size than its own, so copied at that size, then tinted.
        add("Glow", "glow-soft", {480, 60}, {255, 150, 70, 120}, true);
        auto& veil = root.Create<ui::Panel>("Veil");
        veil.anchor = {0, 0};
        veil.pivot = {0, 0};
        veil.position = {100, 320};
        veil.size = {500, 300};
        veil.color = {200, 40, 40, 128};
    };
    MemoryLog log;
    HostOptions o = test_support::HeadlessWindow(360, 640);
    o.spriteDir = TestSprites().string();
    o.dataDir = QB_DATA_DIR;
    o.drawChangesOnly = false;  // every frame drawn whole, each time from what the caches hold by then
    SdlHost host(o, log);
    ui::Application app(log, host.Audio());
    app.Scenes().Register("built", [build](ui::Application& a) { return std::make_unique<test_support::BuiltScene>(a, build); });
    app.Scenes().LoadScene("built");
    app.Frame(0.0);
    app.Frame(0.0);
    const CanvasPixels direct = host.ReadCanvas(app);
    CanvasPixels copied;
    for (int i = 0; i < 4; ++i) {
        app.Frame(0.016);
        copied = host.ReadCanvas(app);
    }
    ASSERT_EQ(direct.rgba.size(), copied.rgba.size());
    int worst = 0;
    for (size_t i = 0; i < direct.rgba.size(); ++i) worst = std::max(worst, std::abs(int(direct.rgba[i]) - int(copied.rgba[i])));
    EXPECT_LE(worst, 2);
    // And the lights are there: the additive one brightens the grey, the fill reddens it.
    EXPECT_GT(At(copied, 180, 80).b, 200) << Show(At(copied, 180, 80));
    EXPECT_GT(At(copied, 175, 235).r, 130) << Show(At(copied, 175, 235));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(DrawingPixelsTest, EnglishIsDrawnInTheLatinFaceWithNotoBehindItAndTitlesInTheSerif) {
    const auto inkOf = [](const std::string& font, const std::string& text) {
        Fixture f([&](ui::Node& root) {
            auto& label = root.Create<ui::Label>("Text", text);
            label.style.font = font;
            label.size = {700, 200};
            label.style.size = 60.0f;
        });
        const CanvasPixels p = f.Read();
        std::vector<uint8_t> ink;
        for (size_t i = 0; i < p.rgba.size(); i += 4) ink.push_back(p.rgba[i]);
        return ink;
    };
    // The same Latin text looks different in the two chains; the kanji of the Latin chain come from
    // Noto, as in the main chain.
    EXPECT_NE(inkOf("latin", "Dragon"), inkOf("main", "Dragon"));
    EXPECT_EQ(inkOf("latin", "竜"), inkOf("main", "竜"));
    // Titles are set in the serif, bold.
    EXPECT_NE(inkOf("title", "竜の巣"), inkOf("main", "竜の巣"));
}

// The game's fonts as the host finds them: its data folder's, then the build's.
FontSetup GameFontSetup() {
    FontSetup setup;
    setup.catalogue = GameFontCatalogue(QB_DATA_DIR);
    setup.fontDirs = {(fs::path(QB_DATA_DIR) / "fonts").string(), QB_FONT_DIR};
    return setup;
}

TEST(FontSetTest, EachCharacterGoesToTheFirstFaceThatHasItAndTheInstalledFamilyOpensOnlyWhenNeeded) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        MemoryLog log;
        const FontSetup setup = GameFontSetup();
        FontSet fonts(log, setup);
        const ui::TextExtent mixed = fonts.Measure("latin", 40, "Sword 剣");
        std::vector<FontFace> open = fonts.OpenFaces("latin");
        ASSERT_EQ(open.size(), 2u);
        EXPECT_NE(open[0].path.find("Fresca-Regular.ttf"), std::string::npos);
        EXPECT_NE(open[1].path.find("NotoSansCJKjp-Regular.otf"), std::string::npos);
        EXPECT_GT(mixed.width, fonts.Measure("latin", 40, "Sword ").width);
        // Within the shipped subset no installed font is looked for.
        fonts.Measure("main", 40, "ゲームオーバー");
        EXPECT_EQ(fonts.OpenFaces("main").size(), 1u);
        // A character beyond it (a data folder with texts of its own) falls back to the installed family.
        fonts.Measure("main", 40, "𠮷野家");
        open = fonts.OpenFaces("main");
        ASSERT_EQ(open.size(), 2u);
        EXPECT_NE(open[1].path.find("/usr/share/fonts"), std::string::npos) << open[1].path;
        SDL_Surface* surface = fonts.Render("latin", 40, "Sword 剣");
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->h, static_cast<int>(mixed.lineHeight));
        SDL_FreeSurface(surface);
    }
    TTF_Quit();
}

TEST(FontSetTest, TextAtOneSizeIsTheSameWhateverSizesCameBefore) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        MemoryLog log;
        const FontSetup setup = GameFontSetup();
        const auto pixels = [](SDL_Surface* s) {
            std::vector<uint8_t> out;
            if (!s) return out;
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            for (int y = 0; y < c->h; ++y) {
                const auto* row = static_cast<const uint8_t*>(c->pixels) + y * c->pitch;
                out.insert(out.end(), row, row + c->w * 4);
            }
            SDL_FreeSurface(c);
            SDL_FreeSurface(s);
            return out;
        };
        // A set that has drawn at other sizes in between against one that draws at this size only.
        FontSet mixed(log, setup), alone(log, setup);
        for (const int32_t px : {20, 44, 31}) {
            mixed.Measure("latin", px, "Sword 剣");
            pixels(mixed.Render("main", px, "Iron Sword 鉄の剣"));
        }
        for (const char* chain : {"latin", "main"}) {
            const ui::TextExtent a = mixed.Measure(chain, 44, "Iron Sword 鉄の剣");
            const ui::TextExtent b = alone.Measure(chain, 44, "Iron Sword 鉄の剣");
            EXPECT_EQ(a.width, b.width) << chain;
            EXPECT_EQ(a.lineHeight, b.lineHeight) << chain;
            EXPECT_EQ(a.ascent, b.ascent) << chain;
            const std::vector<uint8_t> drawn = pixels(mixed.Render(chain, 44, "Iron Sword 鉄の剣"));
            EXPECT_FALSE(drawn.empty()) << chain;
            EXPECT_EQ(drawn, pixels(alone.Render(chain, 44, "Iron Sword 鉄の剣"))) << chain;
        }
    }
    TTF_Quit();
}

TEST(FontLocatorTest, AFontCatalogueWithAMistakeNamesTheFileTheRecordAndTheField) {
    const fs::path file = fs::temp_directory_path() / "qb-fonts-test.json";
    struct Case {
        const char* json;
        const char* message;
    };
    for (const Case& c : {
             Case{R"({"Faces": {"A": {"File": "a.ttf"}}, "Chains": {"main": ["B"]}})", "chain \"main\": the face \"B\" is not in \"Faces\""},
             Case{R"({"Faces": {"A": {"Family": "X"}}, "Chains": {"main": ["A"]}})", "face \"A\": the field \"File\" is missing"},
             Case{R"({"Faces": {"A": {"File": "../a.ttf"}}, "Chains": {"main": ["A"]}})", "face \"A\": \"File\" must be a plain file name"},
             Case{R"({"Faces": {"A": {"File": "a.ttf"}}, "Chains": {"title": ["A"]}})", "the chain \"main\" is missing"},
             Case{R"({"Faces": {"A": {"File": 3}}, "Chains": {"main": ["A"]}})", "the field \"File\" is not a text"},
             Case{R"([1, 2])", "not a JSON object"},
         }) {
        std::ofstream(file) << c.json;
        try {
            LoadFontCatalogue(file.string());
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message)) << c.json;
            EXPECT_THAT(e.what(), ::testing::HasSubstr(file.string()));
        }
    }
    fs::remove(file);
}

TEST(FontLocatorTest, AChainIsItsShippedFilesThenTheInstalledFamiliesBehindThem) {
    const FontCatalogue catalogue = GameFontCatalogue(QB_DATA_DIR);
    const std::vector<FontSlot> title = ResolveFontChain(catalogue, "title", {(fs::path(QB_DATA_DIR) / "fonts").string()});
    ASSERT_EQ(title.size(), 4u);
    EXPECT_NE(title[0].file->path.find("NotoSerifCJKjp-Bold.otf"), std::string::npos);
    EXPECT_NE(title[1].file->path.find("NotoSansCJKjp-Regular.otf"), std::string::npos);
    EXPECT_TRUE(title[2].IsInstalled());
    EXPECT_EQ(title[2].family, "Noto Serif CJK JP");
    EXPECT_EQ(title[3].family, "Noto Sans CJK JP");
    // Without the build's folder Fresca is not found and the Latin chain starts with its family.
    const std::vector<FontSlot> latin = ResolveFontChain(catalogue, "latin", {(fs::path(QB_DATA_DIR) / "fonts").string()});
    EXPECT_TRUE(latin[0].IsInstalled());
    EXPECT_EQ(latin[0].family, "Fresca");
    // An unknown chain is the main one.
    EXPECT_EQ(ResolveFontChain(catalogue, "no-such-chain", {}), ResolveFontChain(catalogue, "main", {}));
}

}  // namespace
}  // namespace qb
