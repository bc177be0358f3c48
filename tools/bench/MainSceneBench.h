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

// What the frames drew: the share drawn whole and the mean share of the canvas drawn again.
struct RedrawTally {
    int64_t frames = 0, whole = 0;
    double share = 0.0;
    void Add(const SdlHost::FrameStats& s) {
        ++frames;
        whole += s.whole ? 1 : 0;
        share += static_cast<double>(s.pixels) / (720.0 * 1280.0);
        record.push_back(s.recordMs);
        compose.push_back(s.composeMs);
    }
    std::vector<double> record, compose;
    void Print(const char* what) const {
        if (frames == 0) return;
        std::printf("%s: %.0f %% of frames drawn whole, %.0f %% of the canvas drawn again on average\n", what,
                    100.0 * static_cast<double>(whole) / static_cast<double>(frames), 100.0 * share / static_cast<double>(frames));
        std::printf("  asking the nodes: p50 %.2f p99 %.2f ms; comparing and drawing: p50 %.2f p99 %.2f ms\n", Percentile(record, 0.5),
                    Percentile(record, 0.99), Percentile(compose, 0.5), Percentile(compose, 0.99));
    }
};


// The options of both frame benchmarks: `countKey N` (how many fights or steps), --seed N, and
// --hide NODE (what a frame costs without that part; may be given again).
struct BenchArgs {
    int32_t count = 0;
    uint64_t seed = 8;
    std::vector<std::string> hide;
};

inline BenchArgs ParseBenchArgs(int argc, char** argv, const std::string& countKey, int32_t count) {
    BenchArgs args;
    args.count = count;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == countKey) args.count = std::atoi(argv[i + 1]);
        if (key == "--seed") args.seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (key == "--hide") args.hide.push_back(argv[i + 1]);
    }
    return args;
}

// With QB_BENCH_DRAW_ALL=1 every frame is drawn whole, to compare with drawing only what changed.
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
    const char* all = std::getenv("QB_BENCH_DRAW_ALL");
    options.drawChangesOnly = !(all && *all && *all != '0');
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
