/*
 * Drives scene changes and callbacks through the fader's cover, frame by frame. A fade grows the
 * cover to full opacity, waits there for the load, swaps the scene or runs the callback, then
 * shrinks the cover again. The scripted scenes write their making, steps, start and end into one
 * shared journal, so the tests can check the order of events as well as the final scene.
 */
#include "host/ui/SceneFader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/Button.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;

class SceneFaderTest : public ::testing::Test, protected test::AppFixture {
protected:

    // Every test starts with "from" on screen. Two frames let its single step run and the scene
    // activate, and clearing the journal afterwards leaves only what the test itself causes.
    void SetUp() override {
        app.Scenes().Register("from", [this](Application& a) { return std::make_unique<test::ScriptedScene>("from", a, 1, journal); });
        app.Scenes().Register("to", [this](Application& a) { return std::make_unique<test::ScriptedScene>("to", a, 1, journal); });
        app.Scenes().Register("slow", [this](Application& a) { return std::make_unique<test::ScriptedScene>("slow", a, 40, journal); });
        app.Scenes().LoadScene("from");
        Frames(2);
        journal.clear();
    }
};

// A rate of 2 per second over frames of 0.1 s adds 0.2 a frame, so the fifth frame fills the
// cover. The swap comes one frame later, still at opacity 1, and five more frames bring the cover
// back to 0.
TEST_F(SceneFaderTest, CoverGrowsByTheRateAndTheSceneChangesBehindTheFullCover) {
    ASSERT_TRUE(app.Fader().FadeToScene("to", 2.0f));
    Frames(1, 0.1);
    EXPECT_NEAR(app.Fader().CoverOpacity(), 0.2f, 1e-5f);
    Frames(3, 0.1);
    EXPECT_NEAR(app.Fader().CoverOpacity(), 0.8f, 1e-5f);
    EXPECT_EQ(app.CurrentScene()->Name(), "from");  // loaded and held while the cover grows
    Frames(1, 0.1);
    EXPECT_EQ(app.Fader().CurrentPhase(), SceneFader::Phase::Activating);
    EXPECT_EQ(app.CurrentScene()->Name(), "from");
    Frames(1, 0.1);
    EXPECT_EQ(app.CurrentScene()->Name(), "to");
    EXPECT_EQ(app.Fader().CurrentPhase(), SceneFader::Phase::FadingOut);
    EXPECT_FLOAT_EQ(app.Fader().CoverOpacity(), 1.0f);
    Frames(5, 0.1);
    EXPECT_FALSE(app.Fader().IsFading());
    EXPECT_FLOAT_EQ(app.Fader().CoverOpacity(), 0.0f);
    // The old scene is gone before the new one starts, though the new one was made and stepped
    // while the old was still showing.
    EXPECT_THAT(journal, ElementsAre("made to", "step to 0", "gone from", "start to"));
}

// The cover is full long before the 40 load steps are done, and the phase stays FadingIn until
// they are. The 7 + 36 = 43 frames leave room for the steps and the activation.
TEST_F(SceneFaderTest, AFullCoverWaitsForASlowLoadToBeReady) {
    ASSERT_TRUE(app.Fader().FadeToScene("slow", 10.0f));
    Frames(7);
    EXPECT_FLOAT_EQ(app.Fader().CoverOpacity(), 1.0f);
    EXPECT_EQ(app.Fader().CurrentPhase(), SceneFader::Phase::FadingIn);
    Frames(36);
    EXPECT_EQ(app.CurrentScene()->Name(), "slow");
    EXPECT_EQ(app.Fader().CurrentPhase(), SceneFader::Phase::FadingOut);
}

// At 0.4 a frame the cover goes 0.4, 0.8, then is capped at 1 in the third frame, where the
// callback runs once. Fading out takes three frames again: 0.6, 0.2, 0.
TEST_F(SceneFaderTest, WithoutASceneTheCallbackRunsAtFullCoverThenTheCoverFadesOut) {
    int calls = 0;
    ASSERT_TRUE(app.Fader().FadeWithCallback([&] { ++calls; }, 4.0f, Color{255, 255, 255, 255}));
    Frames(2, 0.1);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(app.Fader().CurrentPhase(), SceneFader::Phase::FadingOut);
    Frames(3, 0.1);
    EXPECT_FALSE(app.Fader().IsFading());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(app.CurrentScene()->Name(), "from");
}

TEST_F(SceneFaderTest, ASecondFadeDuringOneIsIgnored) {
    ASSERT_TRUE(app.Fader().FadeToScene("to", 3.0f));
    // The refusal is told by the return value. The second scene is not queued either: its factory
    // never runs, as the journal shows at the end.
    EXPECT_FALSE(app.Fader().FadeToScene("slow", 3.0f));
    EXPECT_FALSE(app.Fader().FadeWithCallback([] {}, 3.0f));
    Frames(60);
    EXPECT_EQ(app.CurrentScene()->Name(), "to");
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("made slow")));
}

TEST_F(SceneFaderTest, TheCoverKeepsPressesFromTheScreenWhileItShows) {
    auto& button = app.CurrentScene()->Root().Create<Button>("B");
    int clicks = 0;
    button.click.Connect([&] { ++clicks; });
    app.Fader().FadeWithCallback([] {}, 1.0f);
    Frames(1);
    app.Pointer({0, PointerPhase::Down, {360, 640}});
    app.Pointer({0, PointerPhase::Up, {360, 640}});
    EXPECT_EQ(clicks, 0);
    // A rate of 1 means one second up and one second down. The click that then gets through proves
    // the button lies under this point, so the earlier press was stopped by the cover.
    Frames(130);
    EXPECT_FALSE(app.Fader().IsFading());
    app.Pointer({0, PointerPhase::Down, {360, 640}});
    app.Pointer({0, PointerPhase::Up, {360, 640}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneFaderTest, AFailedLoadUncoversTheSceneThatWasThere) {
    app.Scenes().Register("broken", [](Application&) -> std::unique_ptr<Scene> { throw std::runtime_error("no such data"); });
    ASSERT_TRUE(app.Fader().FadeToScene("broken", 5.0f));
    Frames(60);
    EXPECT_FALSE(app.Fader().IsFading());
    EXPECT_EQ(app.CurrentScene()->Name(), "from");
    // Two messages in this order: the load reports the cause first, then the fader reports that it
    // stays with the old scene.
    EXPECT_THAT(log.Errors(), ElementsAre("Abandoned loading of scene \"broken\": no such data",
                                          "[SceneFader] scene \"broken\" failed to load; staying"));
}

}  // namespace
}  // namespace qb::ui
