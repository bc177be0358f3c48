// Whole runs played by the greedy autoplayer through the hands (rewards, shops, events, the slots),
// one on each difficulty, each record passing the headless replay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "play/RunRecord.h"
#include "presentation/main/AutoPlayer.h"
#include "HandsTestSupport.h"

namespace qb::presentation::test {
namespace {

// maniacLevel is read for the maniac difficulty alone. The difficulty also names the test case, so
// no two cases may share one.
struct RunCase {
    uint64_t seed;
    std::string job;
    std::string difficulty;
    int32_t maniacLevel = 0;
};

class HandsAutoplayTest : public HandsFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(HandsAutoplayTest, AGreedyRunThroughTheHandsPassesTheReplay) {
    const RunCase& c = GetParam();
    nlohmann::json start{{"cmd", "new"}, {"job", c.job}, {"difficulty", c.difficulty}};
    if (c.difficulty == "maniac") start["maniacLevel"] = c.maniacLevel;
    StartWith(c.seed, "en", start, false);
    std::ostringstream record;
    record << play::RunRecord::HeaderLine(c.seed, "en") << '\n';
    // The autoplayer records what it does itself, not the start. A second session with the same
    // seed and start request supplies the digest for that first step.
    play::PlaySession fresh(Data(), play::PlayOptions{c.seed, "en", std::nullopt});
    record << play::RunRecord::StepLine({start, true, play::PlaySession::DigestOf(fresh.Handle(start).at("state"))}) << '\n';

    std::vector<std::string> taken;
    AutoPlayer::Options options;
    options.policy = "greedy";
    options.seed = c.seed * 31 + 7;
    options.record = &record;
    // Keeps the kind of action: "door:left" becomes "door", and an id without a colon stays whole.
    options.afterAction = [&](int32_t, const std::string& id) { taken.push_back(id.substr(0, id.find(':'))); };
    AutoPlayer player(app, *Screen(), options);
    // The limit ends a run that never finishes, and the assertion below then reports it.
    for (int32_t frame = 0; frame < 400000 && !player.IsFinished(); ++frame) {
        host.PumpEvents(app);
        app.Frame(0.1);
        player.Update(0.1f);
    }
    ASSERT_TRUE(player.IsFinished());
    EXPECT_EQ(player.Error(), "");
    // Shows that the run really went through rewards, choices, doors and fights.
    EXPECT_THAT(taken, ::testing::IsSupersetOf({"take", "choice", "door", "fight"}));
    std::istringstream in(record.str());
    const play::RunRecord read = play::RunRecord::Read(in);
    // One step for each action, and one for the start written above.
    EXPECT_EQ(read.steps.size(), static_cast<size_t>(player.Actions()) + 1);
    // The replay plays the record without the screen; a divergence names the first request that
    // went differently.
    const auto divergence = read.Replay(Data());
    EXPECT_FALSE(divergence.has_value()) << (divergence ? divergence->request.dump() : std::string());
    EXPECT_EQ(app.Boundary().AbandonedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, HandsAutoplayTest,
                         ::testing::Values(RunCase{3, "warrior", "normal"}, RunCase{13, "rogue", "hard"},
                                           RunCase{20, "warrior", "maniac", 1}),
                         [](const auto& run) { return run.param.difficulty; });

}  // namespace
}  // namespace qb::presentation::test
