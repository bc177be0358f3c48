// A battle fought by taps on the drawn screens calls the rules in the same order as the headless
// presentation on the same seed, and a whole run played by the autoplayer replays headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "play/RunRecord.h"
#include "presentation/main/AutoPlayer.h"
#include "ScreenTestSupport.h"

namespace qb::presentation::test {
namespace {

class ConformanceTest : public ScreenFixture {};

TEST_F(ConformanceTest, ABattleFoughtByTapsMakesTheHeadlessCallsInTheSameOrder) {
    constexpr uint64_t SEED = 21;
    Start(SEED);
    std::vector<std::string> taken;
    ASSERT_TRUE(WalkToBattle(40, &taken));
    // Fight the battle to its end by tapping the fight button.
    for (int32_t i = 0; i < 60 && Main().managers.GetGameManager().GetGameState() == GameManager::GameState::battle &&
                        !Main().managers.GetBattleManager().IsPlayerDead();
         ++i) {
        ASSERT_TRUE(Tap("fight"));
        taken.push_back("fight");
    }
    ASSERT_THAT(taken, ::testing::Contains("fight"));
    const std::vector<std::string> drawnLog = Main().screens.Battle().GetView().GetLog();
    const std::string drawnDigest = session->Digest();

    play::PlaySession headless(Data(), play::PlayOptions{SEED, "en", std::nullopt});
    ASSERT_TRUE(headless.Handle({{"cmd", "new"}, {"job", "warrior"}, {"difficulty", "normal"}}).value("ok", false));
    for (const std::string& id : taken) headless.Act(id);
    EXPECT_EQ(headless.Game().Main()->screens.Battle().GetView().GetLog(), drawnLog);
    EXPECT_THAT(drawnLog, ::testing::Contains("EnemyTurn"));
    EXPECT_THAT(drawnLog, ::testing::Contains("RefleshTurn"));
    EXPECT_EQ(headless.Digest(), drawnDigest);
    EXPECT_EQ(app.Boundary().AbandonedCount(), 0);
}

TEST_F(ConformanceTest, AWholeRunPlayedByTheAutoplayerPassesTheReplay) {
    constexpr uint64_t SEED = 5;
    Start(SEED);
    std::ostringstream record;
    record << play::RunRecord::HeaderLine(SEED, "en") << '\n';
    const nlohmann::json start{{"cmd", "new"}, {"job", "warrior"}, {"difficulty", "normal"}};
    play::PlaySession fresh(Data(), play::PlayOptions{SEED, "en", std::nullopt});
    const nlohmann::json answer = fresh.Handle(start);
    record << play::RunRecord::StepLine({start, true, play::PlaySession::DigestOf(answer.at("state"))}) << '\n';

    AutoPlayer::Options options;
    options.policy = "random";
    options.seed = 77;
    options.record = &record;
    AutoPlayer player(app, *Screen(), options);
    // A tenth of a second of game time a frame, as --time-scale 6 plays.
    for (int32_t frame = 0; frame < 400000 && !player.IsFinished(); ++frame) {
        host.PumpEvents(app);
        app.Frame(0.1);
        player.Update(0.1f);
    }
    ASSERT_TRUE(player.IsFinished());
    EXPECT_EQ(player.Error(), "");
    EXPECT_GT(player.Actions(), 3);
    std::istringstream in(record.str());
    const play::RunRecord read = play::RunRecord::Read(in);
    EXPECT_EQ(read.steps.size(), static_cast<size_t>(player.Actions()) + 1);
    const auto divergence = read.Replay(Data());
    EXPECT_FALSE(divergence.has_value()) << (divergence ? divergence->request.dump() : std::string());
}

// The browser's test mode carries the player's touches with the page's own touch events, which reach
// the game frames later. A hand that delivers each through the host's event queue a few frames on plays
// a whole run as well: every touch arrives, none is sent while another is on its way, and the record
// passes the replay.
TEST_F(ConformanceTest, AWholeRunWhoseTouchesArriveFramesLaterPassesTheReplay) {
    constexpr uint64_t SEED = 5;
    constexpr int32_t DELAY = 3;
    Start(SEED);
    std::ostringstream record;
    record << play::RunRecord::HeaderLine(SEED, "en") << '\n';
    const nlohmann::json start{{"cmd", "new"}, {"job", "warrior"}, {"difficulty", "normal"}};
    play::PlaySession fresh(Data(), play::PlayOptions{SEED, "en", std::nullopt});
    record << play::RunRecord::StepLine({start, true, play::PlaySession::DigestOf(fresh.Handle(start).at("state"))}) << '\n';

    struct Pending {
        ui::PointerPhase phase;
        ui::Vec2 at;
        int32_t due;
    };
    std::optional<Pending> pending;
    int32_t frame = 0, asked = 0, delivered = 0, overlapping = 0;
    AutoPlayer::Options options;
    options.policy = "random";
    options.seed = 77;
    options.record = &record;
    options.hand.touch = [&](ui::PointerPhase phase, ui::Vec2 at) {
        if (pending) ++overlapping;
        pending = Pending{phase, at, frame + DELAY};
        ++asked;
    };
    options.hand.arrived = [&] { return !pending; };
    AutoPlayer player(app, *Screen(), options);
    for (; frame < 400000 && !player.IsFinished(); ++frame) {
        // Put into the queue before the frame's events are read, as the browser does between frames.
        bool queued = false;
        if (pending && frame >= pending->due) {
            host.InjectTouch(pending->phase, pending->at, 9);
            queued = true;
            ++delivered;
        }
        host.PumpEvents(app);
        if (queued) pending.reset();
        app.Frame(0.1);
        player.Update(0.1f);
    }
    ASSERT_TRUE(player.IsFinished());
    EXPECT_EQ(player.Error(), "");
    EXPECT_GT(player.Actions(), 3);
    EXPECT_GE(asked, 2 * player.Actions());
    EXPECT_EQ(delivered, asked - (pending ? 1 : 0));
    EXPECT_EQ(overlapping, 0);
    std::istringstream in(record.str());
    const play::RunRecord read = play::RunRecord::Read(in);
    EXPECT_EQ(read.steps.size(), static_cast<size_t>(player.Actions()) + 1);
    const auto divergence = read.Replay(Data());
    EXPECT_FALSE(divergence.has_value()) << (divergence ? divergence->request.dump() : std::string());
    EXPECT_EQ(app.Boundary().AbandonedCount(), 0);
}

}  // namespace
}  // namespace qb::presentation::test
