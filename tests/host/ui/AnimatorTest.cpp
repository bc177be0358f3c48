/*
 * Drives a node's animator by hand with chosen time steps and reads the result off the node's own
 * position, scale, opacity and colour. The fixture adds three animations to one node before each
 * of its tests; a test plays one by name, advances it and checks the values. What an end action
 * throws goes through the error boundary into an in-memory log, where a test can read it. The
 * easing function is checked by itself at the end.
 */
#include "host/ui/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/MemoryLog.h"
#include "host/ui/Node.h"

namespace qb::ui {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    MemoryLog log;
    ErrorBoundary boundary{log};
    Node node{"Thing"};

    void SetUp() override {
        // A tween's last two numbers are its start and length in seconds; the flag closing the
        // animation makes it loop.
        node.Animation().Add({"Move", {Tween::Move({0, 0}, {100, 0}, 0.0f, 1.0f)}, false});
        node.Animation().Add({"Pulse", {Tween::Fade(1.0f, 0.0f, 0.0f, 0.5f)}, true});
        node.Animation().Add({"Late", {Tween::Scaling({1, 1}, {3, 3}, 0.0f, 0.5f),
                                       Tween::Move({0, 0}, {0, 50}, 0.0f, 0.5f),
                                       Tween::Move({10, 10}, {20, 20}, 0.5f, 0.5f),
                                       Tween::Tint(Color::White(), Color{0, 0, 0, 255}, 0.5f, 0.5f)},
                               false});
    }
    void Advance(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) node.Animation().Advance(seconds, boundary);
    }
};

// Four steps of 0.25 s land exactly on the 1 s end. The four after it show that neither the
// callback nor the signal fires again, while the finished animation's name can still be read.
TEST_F(AnimatorTest, MovesOverItsLengthAndSignalsTheEndOnce) {
    int ends = 0;
    std::vector<std::string> heard;
    node.Animation().ended.Connect([&](const std::string& name) { heard.push_back(name); });
    node.Animation().Play("Move", [&] { ++ends; });
    Advance(0.25f);
    EXPECT_FLOAT_EQ(node.position.x, 25.0f);
    EXPECT_FLOAT_EQ(node.Animation().NormalizedTime(), 0.25f);
    Advance(0.25f, 3);
    EXPECT_FLOAT_EQ(node.position.x, 100.0f);
    EXPECT_FLOAT_EQ(node.Animation().NormalizedTime(), 1.0f);
    EXPECT_FALSE(node.Animation().IsPlaying());
    Advance(0.25f, 4);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(heard, ::testing::ElementsAre("Move"));
    EXPECT_EQ(node.Animation().CurrentName(), "Move");
}

TEST_F(AnimatorTest, TheSpeedFactorScalesTime) {
    node.Animation().SetSpeed(3.0f);
    node.Animation().Play("Move");
    Advance(0.1f);
    // 0.1 s at speed 3 is 0.3 of the way; the next 0.25 s would make 1.05, so the node must stop
    // at the end value.
    EXPECT_NEAR(node.Animation().NormalizedTime(), 0.3f, 1e-5f);
    Advance(0.25f);
    EXPECT_FALSE(node.Animation().IsPlaying());
    EXPECT_FLOAT_EQ(node.position.x, 100.0f);
}

TEST_F(AnimatorTest, ALoopKeepsCountingItsRounds) {
    node.Animation().Play("Pulse");
    Advance(0.125f, 10);  // two and a half rounds
    EXPECT_TRUE(node.Animation().IsPlaying("Pulse"));
    // 1.25 s over a length of 0.5 s. The time is not wrapped at a round's end: its whole part
    // counts rounds and its fraction, 0.5, sets the opacity.
    EXPECT_NEAR(node.Animation().NormalizedTime(), 2.5f, 1e-4f);
    EXPECT_NEAR(node.opacity, 0.5f, 1e-4f);
}

// Both moves write the same position, so a later one that applied its start value early would give
// {10, 10} at 0.25 s instead of {0, 25}.
TEST_F(AnimatorTest, ALaterTweenOfAPropertyWaitsForItsStart) {
    node.Animation().Play("Late");
    Advance(0.25f);
    EXPECT_FLOAT_EQ(node.position.y, 25.0f);  // the first move acts, the later one waits
    EXPECT_FLOAT_EQ(node.scale.x, 2.0f);
    EXPECT_EQ(node.color, Color::White());  // the tint holds its starting colour
    Advance(0.5f);
    EXPECT_FLOAT_EQ(node.position.x, 15.0f);
    EXPECT_FLOAT_EQ(node.position.y, 15.0f);
    EXPECT_EQ(node.color, (Color{128, 128, 128, 255}));
}

TEST_F(AnimatorTest, RestartingBeginsAgainAndAnUnknownNameIsAnError) {
    node.Animation().Play("Move");
    Advance(0.5f);
    node.Animation().Play("Move");
    // Play itself puts the starting values on the node: x goes from 50 back to 0 before any
    // Advance.
    EXPECT_FLOAT_EQ(node.position.x, 0.0f);
    EXPECT_FLOAT_EQ(node.Animation().NormalizedTime(), 0.0f);
    EXPECT_THROW(node.Animation().Play("Nope"), std::invalid_argument);
}

TEST_F(AnimatorTest, AThrowingEndActionIsLoggedAndTheAnimationStillEnds) {
    node.Animation().Play("Move", [] { throw std::runtime_error("end failed"); });
    Advance(1.5f);
    EXPECT_FALSE(node.Animation().IsPlaying());
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre("Abandoned end of animation \"Move\" on \"Thing\": end failed"));
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(ApplyEase(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(ApplyEase(e, 1.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(ApplyEase(e, 2.0f), 1.0f, 1e-5f);  // clamped
    }
}

}  // namespace
}  // namespace qb::ui
