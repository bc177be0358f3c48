#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/GoldenFrame.h"
#include "host/null/MemoryLog.h"
#include "host/sdl/PngFile.h"
#include "host/sdl/SdlHost.h"
#include "host/ui/Application.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "presentation/main/MainScreen.h"
#include "presentation/main/DrawnMainSceneScreens.h"

namespace qb::presentation::test {

inline const play::PlayData& Data() {
    static const play::PlayData data(QB_DATA_DIR);
    return data;
}

inline HostOptions Headless(int32_t width = 360, int32_t height = 640) {
    HostOptions o;
    o.headless = true;
    o.windowWidth = width;
    o.windowHeight = height;
    o.dataDir = QB_DATA_DIR;
    o.spriteDir = QB_SPRITE_DIR;
    o.fontDir = QB_FONT_DIR;
    o.sound = false;
    return o;
}

// A drawn main scene over a seeded session, driven one frame at a time.
class ScreenFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit ScreenFixture(int32_t width = 360, int32_t height = 640) : host(Headless(width, height), log) {}

    void Start(uint64_t seed, const std::string& lang = "en", const std::string& job = "warrior",
               const std::string& difficulty = "normal", bool tips = true) {
        session = std::make_unique<play::PlaySession>(Data(), WithDrawnScreens(play::PlayOptions{seed, lang, std::nullopt}));
        if (!tips) session->Set("enableTips", 0);
        const nlohmann::json answer = session->Handle({{"cmd", "new"}, {"job", job}, {"difficulty", difficulty}});
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
        app.Scenes().Register(MainScreen::NAME, [this](ui::Application& a) { return std::make_unique<MainScreen>(a, *session); });
        app.Scenes().LoadScene(MainScreen::NAME);
        Frames(3);
        ASSERT_NE(Screen(), nullptr);
    }

    MainScreen* Screen() { return dynamic_cast<MainScreen*>(app.CurrentScene()); }
    HeadlessGame::MainScene& Main() { return *session->Game().Main(); }

    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            host.PumpEvents(app);
            app.Frame(FRAME);
        }
    }
    // Frames until the screen is idle (at most ten seconds of game time).
    void Settle() {
        for (int32_t i = 0; i < 600 && (Screen()->IsBusy() || app.IsAnimating()); ++i) Frames(1);
        Frames(1);
    }
    // A tap at the centre of the button of this action, as a finger gives it.
    bool Tap(const std::string& id) {
        ActionButton* button = Screen()->FindButton(id);
        if (!button || !button->enabled) return false;
        const ui::Rect r = button->LocalRect();
        const ui::Vec2 p = button->WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f});
        host.InjectTouch(ui::PointerPhase::Down, p, 5);
        Frames(2);
        host.InjectTouch(ui::PointerPhase::Up, p, 5);
        Frames(1);
        Settle();
        return true;
    }
    bool TapNode(ui::Node& node) {
        const ui::Rect r = node.LocalRect();
        const ui::Vec2 p = node.WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f});
        host.InjectTouch(ui::PointerPhase::Down, p, 5);
        Frames(2);
        host.InjectTouch(ui::PointerPhase::Up, p, 5);
        Frames(1);
        Settle();
        return true;
    }
    // Walks through the doors (taking the first offered action elsewhere) until a battle starts.
    bool WalkToBattle(int32_t limit = 40, std::vector<std::string>* taken = nullptr) {
        for (int32_t i = 0; i < limit; ++i) {
            if (Main().managers.GetGameManager().GetGameState() == GameManager::GameState::battle) return true;
            const auto offered = Screen()->OfferedActions();
            std::string pick;
            for (const std::string& id : offered)
                if (id.rfind("door:", 0) == 0) pick = id;
            if (pick.empty())
                for (const std::string& id : offered)
                    if (id.rfind("menu:", 0) != 0 && id != "sell") {
                        pick = id;
                        break;
                    }
            if (pick.empty() || !Tap(pick)) return false;
            if (taken) taken->push_back(pick);
        }
        return Main().managers.GetGameManager().GetGameState() == GameManager::GameState::battle;
    }

    // Compares the frame with its golden picture: at most 0.5 % of the pixels may differ by more than
    // a small step in any channel (fonts and the rasterizer of another machine).
    void ExpectGolden(const std::string& name) {
        host.Render(app);
        ::qb::test::ExpectGolden(host.ReadCanvas(app), QB_GOLDEN_DIR, QB_GOLDEN_ACTUAL_DIR, name, ::qb::test::SMALL_TOLERANCE);
    }

    MemoryLog log;
    // Before the application: its screens read the session until they go.
    std::unique_ptr<play::PlaySession> session;
    SdlHost host;
    ui::Application app{log, host.Audio(), host.Services([](const std::string&) {})};
};

}  // namespace qb::presentation::test
