// CPU time per frame of the main scene while the adventurer walks the corridor (the texture sliding,
// the view bobbing, the plates advancing, a change of level fading), on the software renderer at the
// design size (720 × 1280).
//
//   build/release/bench_walk_frames [--steps N] [--seed N]
//
// A greedy player plays a seeded run through the screens; every frame's update and drawing is timed on
// the process's CPU clock. Prints the percentiles of the frames in which the walk or a change of level
// was playing.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/MainSceneBench.h"
#include "presentation/dungeon/DungeonScreen.h"

using qb::bench::CpuSeconds;
using qb::bench::Percentile;

int main(int argc, char** argv) {
    const qb::bench::BenchArgs args = qb::bench::ParseBenchArgs(argc, argv, "--steps", 40);
    const int32_t steps = args.count;
    const std::vector<std::string>& hide = args.hide;
    qb::bench::MainSceneBench bench(args.seed);
    if (!bench.screen || !bench.screen->Dungeon()) {
        std::fputs("the main scene did not start\n", stderr);
        return 1;
    }
    constexpr double FRAME = qb::bench::MainSceneBench::FRAME;
    qb::SdlHost& host = bench.host;
    qb::ui::Application& app = bench.app;
    qb::presentation::MainScreen* screen = bench.screen;
    qb::presentation::AutoPlayer& player = *bench.player;

    std::vector<double> walkFrames;
    std::vector<double> changeFrames;
    int32_t walks = 0;
    qb::bench::RedrawTally walkTally, changeTally;
    bool wasWalking = false;
    for (int64_t frame = 0; frame < 400000 && !player.IsFinished() && walks < steps; ++frame) {
        for (const std::string& name : hide)
            if (qb::ui::Node* n = screen->Root().Find(name)) n->visible = false;
        const double start = CpuSeconds();
        host.PumpEvents(app);
        app.Frame(FRAME);
        player.Update(static_cast<float>(FRAME));
        qb::presentation::DungeonScreen* dungeon = screen->Dungeon();
        const bool walking = dungeon && dungeon->Advance().IsWalking();
        const bool changing = dungeon && dungeon->Change().IsChanging();
        const bool drawn = app.IsAnimating() || screen->IsBusy();
        if (drawn) host.Render(app);
        const double spent = CpuSeconds() - start;
        if (walking) walkFrames.push_back(spent);
        if (changing) changeFrames.push_back(spent);
        if (walking && drawn) walkTally.Add(host.LastFrame());
        if (changing && drawn) changeTally.Add(host.LastFrame());
        if (walking && !wasWalking) ++walks;
        wasWalking = walking;
    }
    std::printf("walks timed: %d, walking frames %zu, level-change frames %zu (720x1280, %s renderer)\n", walks,
                walkFrames.size(), changeFrames.size(), host.RendererName().c_str());
    std::printf("walking, cpu ms per frame: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", Percentile(walkFrames, 0.5) * 1e3,
                Percentile(walkFrames, 0.9) * 1e3, Percentile(walkFrames, 0.99) * 1e3, Percentile(walkFrames, 1.0) * 1e3);
    walkTally.Print("walking");
    changeTally.Print("changing level");
    if (!changeFrames.empty())
        std::printf("changing level, cpu ms per frame: p50 %.2f  p99 %.2f  max %.2f\n", Percentile(changeFrames, 0.5) * 1e3,
                    Percentile(changeFrames, 0.99) * 1e3, Percentile(changeFrames, 1.0) * 1e3);
    return 0;
}
