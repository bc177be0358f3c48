// CPU time per frame of the drawn battle while its effects play, on the software renderer at the
// design size (720 × 1280), and the frames the screen asks for while it waits for the player.
//
//   build/release/bench_battle_frames [--fights N] [--seed N]
//
// A greedy player fights through the first rooms of seeded runs; every frame's update and drawing is
// timed on the process's CPU clock. Prints the percentiles of the frames in which an action's steps
// were playing, then how many frames the screen needed during a wait of three seconds at a choice.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/MainSceneBench.h"
#include "host/ui/Animator.h"

using qb::bench::CpuSeconds;
using qb::bench::Percentile;

int main(int argc, char** argv) {
    const qb::bench::BenchArgs args = qb::bench::ParseBenchArgs(argc, argv, "--fights", 3);
    const int32_t fights = args.count;
    const std::vector<std::string>& hide = args.hide;
    qb::bench::MainSceneBench bench(args.seed);
    if (!bench.screen) {
        std::fputs("the main scene did not start\n", stderr);
        return 1;
    }
    constexpr double FRAME = qb::bench::MainSceneBench::FRAME;
    qb::SdlHost& host = bench.host;
    qb::ui::Application& app = bench.app;
    qb::play::PlaySession& session = bench.session;
    qb::presentation::MainScreen* screen = bench.screen;
    qb::presentation::AutoPlayer& player = *bench.player;

    std::vector<double> battleFrames;
    std::vector<double> updateTimes;
    qb::bench::RedrawTally tally;
    int32_t fightsSeen = 0;
    bool wasBusy = false;
    for (int64_t frame = 0; frame < 200000 && !player.IsFinished() && fightsSeen < fights * 8; ++frame) {
        for (const std::string& name : hide)
            if (qb::ui::Node* n = screen->Root().Find(name)) n->visible = false;
        const double start = CpuSeconds();
        host.PumpEvents(app);
        app.Frame(FRAME);
        player.Update(static_cast<float>(FRAME));
        const bool busy = screen->IsBusy();
        const bool drawn = app.IsAnimating() || busy;
        const double updated = CpuSeconds();
        if (drawn) host.Render(app);
        const double spent = CpuSeconds() - start;
        if (busy) updateTimes.push_back(updated - start);
        const bool inBattle = session.Game().Main() &&
                              session.Game().Main()->managers.GetGameManager().GetGameState() == qb::GameManager::GameState::battle;
        if (busy && inBattle) battleFrames.push_back(spent);
        if (busy && inBattle && drawn) tally.Add(host.LastFrame());
        if (wasBusy && !busy && inBattle) ++fightsSeen;
        wasBusy = busy;
    }

    // Let the hand come off the screen and the last steps end, as a player who stops to think.
    for (int32_t i = 0; i < 600 && (player.IsPressing() || screen->IsBusy()); ++i) {
        host.PumpEvents(app);
        app.Frame(FRAME);
        player.Update(static_cast<float>(FRAME));
    }
    for (int32_t i = 0; i < 120; ++i) {
        host.PumpEvents(app);
        app.Frame(FRAME);
    }
    // The wait at a choice: frames the screen asks for (it animates, or a timed wake falls due).
    int32_t framesWhileWaiting = 0;
    int32_t wakes = 0;
    double waited = 0.0;
    while (waited < 3.0) {
        const bool animating = app.IsAnimating();
        const auto timeout = app.NextTimeout();
        if (animating) ++framesWhileWaiting;
        if (animating && framesWhileWaiting == 1)
            std::printf("animating at the wait: scene %d, nodes %d, busy %d\n", app.CurrentScene()->IsAnimating() ? 1 : 0,
                        qb::ui::AnyAnimationPlaying(app.CurrentScene()->Root()) ? 1 : 0, screen->IsBusy() ? 1 : 0);
        if (animating && framesWhileWaiting == 1) {
            const auto visit = [](const auto& self, const qb::ui::Node& n) -> void {
                if (n.AnimationIfAny() && n.AnimationIfAny()->IsPlaying())
                    std::printf("  playing: %s (%s)\n", n.name.c_str(), n.AnimationIfAny()->CurrentName().c_str());
                for (const auto& c : n.Children()) self(self, *c);
            };
            visit(visit, app.CurrentScene()->Root());
        }
        if (!animating && timeout && *timeout <= FRAME) ++wakes;
        host.PumpEvents(app);
        app.Frame(FRAME);
        waited += FRAME;
    }
    // The floor: the same screen at rest, drawn again and again.
    std::vector<double> still;
    for (int32_t i = 0; i < 120; ++i) {
        const double start = CpuSeconds();
        host.Render(app);
        still.push_back(CpuSeconds() - start);
    }
    std::printf("a frame at rest: p50 %.2f ms\n", Percentile(still, 0.5) * 1e3);
    std::printf("battle frames timed: %zu (720x1280, %s renderer)\n", battleFrames.size(), host.RendererName().c_str());
    std::printf("cpu ms per frame: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", Percentile(battleFrames, 0.5) * 1e3,
                Percentile(battleFrames, 0.9) * 1e3, Percentile(battleFrames, 0.99) * 1e3, Percentile(battleFrames, 1.0) * 1e3);
    tally.Print("battle frames");
    std::printf("of which the update: p50 %.2f  p99 %.2f\n", Percentile(updateTimes, 0.5) * 1e3, Percentile(updateTimes, 0.99) * 1e3);
    std::printf("waiting 3 s for the player: %d animating frames, %d timed wakes\n", framesWhileWaiting, wakes);
    return 0;
}
