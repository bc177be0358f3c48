#pragma once

// What the frame benchmarks of the drawn main scene share: the process's CPU clock, percentiles, and a
// seeded warrior's run on the main scene at the design size (720 × 1280), headless on the software
// renderer, with the tips off and a greedy player pressing its buttons.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "host/null/MemoryLog.h"
#include "host/sdl/SdlHost.h"
#include "host/ui/Application.h"
#include "host/ui/Scene.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "presentation/main/AutoPlayer.h"
#include "presentation/main/DrawnMainSceneScreens.h"
#include "presentation/main/MainScreen.h"

namespace qb::bench {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

inline HostOptions BenchHostOptions() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    HostOptions options;
    options.headless = true;
    options.windowWidth = 720;
    options.windowHeight = 1280;
    options.dataDir = QB_DATA_DIR;
    options.spriteDir = QB_SPRITE_DIR;
    options.fontDir = QB_FONT_DIR;
    options.sound = false;
    return options;
}

struct MainSceneBench {
    static constexpr double FRAME = 1.0 / 60.0;

    explicit MainSceneBench(uint64_t seed)
        : host(BenchHostOptions(), log),
          data(QB_DATA_DIR),
          session(data, presentation::WithDrawnScreens(play::PlayOptions{seed, "en", std::nullopt})),
          app(log, host.Audio(), host.Services([](const std::string&) {})) {
        session.Set("enableTips", 0);
        session.Handle({{"cmd", "new"}, {"job", "warrior"}, {"difficulty", "normal"}});
        app.Scenes().Register(presentation::MainScreen::NAME, [this](ui::Application& a) {
            return std::make_unique<presentation::MainScreen>(a, session);
        });
        app.Scenes().LoadScene(presentation::MainScreen::NAME);
        for (int i = 0; i < 5; ++i) {
            host.PumpEvents(app);
            app.Frame(FRAME);
            host.Render(app);
        }
        screen = dynamic_cast<presentation::MainScreen*>(app.CurrentScene());
        if (screen) {
            presentation::AutoPlayer::Options playOptions;
            playOptions.policy = "greedy";
            playOptions.seed = seed;
            player = std::make_unique<presentation::AutoPlayer>(app, *screen, playOptions);
        }
    }
    MemoryLog log;
    SdlHost host;
    const play::PlayData data;
    // Before the application: its screens read the session until they go.
    play::PlaySession session;
    ui::Application app;
    presentation::MainScreen* screen = nullptr;  // null when the main scene did not start
    std::unique_ptr<presentation::AutoPlayer> player;
};

}  // namespace qb::bench
