/*
 * Runs a real headless host, a game application and an ImGui overlay together and checks who gets
 * a mouse press. The scene is one button over the whole canvas, and a panel covers the top-left
 * quarter of the window. Each test injects presses in canvas units, runs frames to carry them
 * through, and reads the click counter that the scene and the test share.
 */
#include "host/sdl/ImGuiOverlay.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include "host/null/MemoryLog.h"
#include "host/ui/Application.h"
#include "host/ui/Button.h"

namespace qb {
namespace {

// A screen that is one big button.
class ButtonScene final : public ui::Scene {
public:
    ButtonScene(ui::Application& a, int& counter) : ui::Scene("button", a), clicks(counter) {}
    void Build() override {
        auto& button = Root().Create<ui::Button>("Big");
        // The button lies under both test points, so a click that goes missing was held back by
        // the panel and did not simply miss its target.
        button.fillParent = true;
        button.click.Connect([this] { ++clicks; });
    }

private:
    int& clicks;
};

struct OverlayWorld {
    OverlayWorld() {
        HostOptions o;
        o.headless = true;
        o.windowWidth = 360;
        o.windowHeight = 640;
        o.sound = false;
        host = std::make_unique<SdlHost>(o, log);
        app = std::make_unique<ui::Application>(log, host->Audio());
        app->Scenes().Register("button", [this](ui::Application& a) { return std::make_unique<ButtonScene>(a, clicks); });
        app->Scenes().LoadScene("button");
        overlay = std::make_unique<ImGuiOverlay>(*host);
        // A window over the top-left quarter of the screen.
        overlay->build = [] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(180, 320));
            ImGui::Begin("panel");
            ImGui::TextUnformatted("over the game");
            ImGui::End();
        };
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->PumpEvents(*app);
            app->Frame(1.0 / 60.0);
            host->Render(*app);
        }
    }
    void Click(ui::Vec2 canvasPoint) {
        host->InjectMouse(ui::PointerPhase::Move, canvasPoint);
        Frames(2);  // ImGui learns where the pointer is before the press
        host->InjectMouse(ui::PointerPhase::Down, canvasPoint);
        Frames(1);
        host->InjectMouse(ui::PointerPhase::Up, canvasPoint);
        Frames(2);
    }

    MemoryLog log;
    int clicks = 0;
    // Members are destroyed in reverse order: the overlay goes before the host it was built on,
    // the application before the host whose audio it was given, and the log and counter last.
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<ui::Application> app;
    std::unique_ptr<ImGuiOverlay> overlay;
};

// The canvas is 720 x 1280 units over the 360 x 640 window: the window covers units 0..360, 0..640.
constexpr ui::Vec2 UNDER_THE_PANEL{100.0f, 300.0f};
// Two units make a window pixel: this is pixel (300, 500), outside the panel's 180 x 320, while
// (100, 300) is pixel (50, 150), inside it.
constexpr ui::Vec2 BESIDE_THE_PANEL{600.0f, 1000.0f};

TEST(ImGuiOverlayTest, APressOnThePanelIsKeptFromTheGameAndOneBesideItReachesIt) {
    OverlayWorld w;
    w.Click(UNDER_THE_PANEL);
    EXPECT_EQ(w.clicks, 0);
    w.Click(BESIDE_THE_PANEL);
    EXPECT_EQ(w.clicks, 1);
}

TEST(ImGuiOverlayTest, HiddenThePanelKeepsNothingFromTheGame) {
    OverlayWorld w;
    w.overlay->visible = false;
    w.Frames(1);
    w.Click(UNDER_THE_PANEL);
    EXPECT_EQ(w.clicks, 1);
}

}  // namespace
}  // namespace qb
