/*
 * Runs a whole application headlessly, frame by frame, and checks how it shares out time, errors,
 * the Back key and the lifetime of scenes and nodes. The fixture supplies the application, its log
 * and a Frames call that advances it by a number of frames of a given length, a sixtieth of a
 * second by default. Small behaviours and a scene defined here count the calls they get or throw
 * on request, and the tests read those counts. A scene load is followed by a few frames before the
 * new scene is used, because LoadScene alone does not finish it.
 */
#include "host/ui/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/ui/Animator.h"
#include "host/ui/Button.h"
#include "host/ui/SceneFader.h"
#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the calls it gets. An update is counted before it may throw, so a failing behaviour still
// shows how often it was called.
struct Counter final : Behaviour {
    explicit Counter(std::string n) : Behaviour(std::move(n)) {}
    int starts = 0, updates = 0, fixed = 0;
    bool throwInUpdate = false;
    void Start() override { ++starts; }
    void Update(float) override {
        ++updates;
        if (throwInUpdate) throw std::runtime_error("update broke");
    }
    void FixedUpdate() override { ++fixed; }
};

// Adds behaviours to its scene from its fixed update, as a long-press handler may.
struct Spawner final : Behaviour {
    Spawner(std::string n, Scene& s) : Behaviour(std::move(n)), scene(s) {}
    Scene& scene;
    int spawned = 0;
    // Eight are added per fixed step until there are sixteen, so the additions spread over two
    // steps and the scene's list grows while a step is still running.
    void FixedUpdate() override {
        for (int k = 0; k < 8 && spawned < 16; ++k, ++spawned) scene.AddBehaviour<Counter>("Spawned");
    }
};

class BackScene final : public Scene {
public:
    // The flag is OnBack's answer: true means the scene used the key, false lets the application
    // end the game.
    BackScene(Application& a, bool usesBack) : Scene("back", a), uses(usesBack) {}
    bool OnBack() override {
        ++backs;
        if (throws) throw std::runtime_error("back broke");
        return uses;
    }
    bool throws = false;
    int backs = 0;
    bool uses;
};

class ApplicationTest : public ::testing::Test, protected test::AppFixture {};

// A fixed step is 0.02 s, which is no whole number of frames at either rate. The part of a frame
// left over must carry into the next: at 30 frames a second each frame is worth 1.67 steps, and
// dropping the 0.67 would give 30 steps instead of 50.
TEST_F(ApplicationTest, FixedStepsRunFiftyTimesASecondWhateverTheFrameRate) {
    auto& c = app.AddPersistent<Counter>("Counter");
    Frames(60);  // one second at 60 frames
    EXPECT_EQ(c.fixed, 50);
    EXPECT_EQ(c.updates, 60);
    EXPECT_EQ(c.starts, 1);
    Frames(30, 1.0 / 30.0);  // one more second at 30 frames
    EXPECT_EQ(c.fixed, 100);
}

TEST_F(ApplicationTest, BehavioursAddedByAFixedStepStartBeforeTheirFirstUpdate) {
    app.Scenes().Register("a", [&](Application& a) { return std::make_unique<test::ScriptedScene>("a", a, 1, journal); });
    app.Scenes().LoadScene("a");
    Frames(3);
    ASSERT_NE(app.CurrentScene(), nullptr);
    Scene& scene = *app.CurrentScene();
    const size_t before = scene.Behaviours().size();
    scene.AddBehaviour<Spawner>("Spawner", scene);
    // Three frames are 0.05 s, enough for the two fixed steps in which the spawner adds its
    // sixteen.
    Frames(3);
    ASSERT_EQ(scene.Behaviours().size(), before + 17);
    // Starts one past the spawner itself. The entries after it are all Counters, which the
    // unchecked cast below relies on.
    for (size_t i = before + 1; i < scene.Behaviours().size(); ++i) {
        const auto& spawned = static_cast<const Counter&>(*scene.Behaviours()[i]);
        EXPECT_EQ(spawned.starts, 1);
        EXPECT_GE(spawned.updates, 1);
    }
}

TEST_F(ApplicationTest, ALongPauseDoesNotMakeThingsJump) {
    auto& c = app.AddPersistent<Counter>("Counter");
    Frames(1, 5.0);
    // 0.1 s holds five steps of 0.02 s; the full five seconds would have run 250 in one frame.
    EXPECT_EQ(c.fixed, 5);  // the frame counts as a tenth of a second
}

TEST_F(ApplicationTest, AFailingUpdateIsLoggedEveryFrameAndTheGameGoesOn) {
    auto& bad = app.AddPersistent<Counter>("Bad");
    // Added after the failing one, so its count shows that the same frame goes on past the
    // exception.
    auto& good = app.AddPersistent<Counter>("Good");
    bad.throwInUpdate = true;
    Frames(3);
    EXPECT_EQ(good.updates, 3);
    EXPECT_EQ(bad.updates, 3);
    EXPECT_THAT(log.Errors(), ElementsAre("Abandoned update of \"Bad\": update broke", "Abandoned update of \"Bad\": update broke",
                                          "Abandoned update of \"Bad\": update broke"));
}

TEST_F(ApplicationTest, PersistentBehavioursAreFoundByNameAcrossScenes) {
    app.AddPersistent<Counter>("SoundManager");
    app.Scenes().Register("a", [&](Application& a) { return std::make_unique<test::ScriptedScene>("a", a, 1, journal); });
    app.Scenes().LoadScene("a");
    Frames(2);
    app.CurrentScene()->AddBehaviour<Counter>("Local");
    EXPECT_NE(app.Find("SoundManager"), nullptr);
    EXPECT_NE(app.Find("Local"), nullptr);
    // Loading the same name again builds a new scene, so what was added to the old one is gone
    // while the persistent behaviour stays.
    app.Scenes().LoadScene("a");
    Frames(2);
    EXPECT_NE(app.Find("SoundManager"), nullptr);
    EXPECT_EQ(app.Find("Local"), nullptr);
}

TEST_F(ApplicationTest, BackGoesToTheSceneFirstAndEndsTheGameWhenUnused) {
    for (const bool uses : {true, false}) {
        SCOPED_TRACE(uses);
        // A separate application for each case, so the quit request and the scene's count start
        // afresh.
        test::AppFixture f;
        f.app.Scenes().Register("back", [uses](Application& a) { return std::make_unique<BackScene>(a, uses); });
        f.app.Scenes().LoadScene("back");
        f.Frames(2);
        f.app.Back();
        EXPECT_EQ(static_cast<BackScene*>(f.app.CurrentScene())->backs, 1);
        EXPECT_EQ(f.app.QuitRequested(), !uses);
    }
}

// A window's handler returns true when it has used the key and false to pass it down. An empty
// handler also stops the key. Windows whose node is destroyed or hidden do not get it.
TEST_F(ApplicationTest, BackGoesToTheTopWindowFirstThenDownTheStackThenToTheScene) {
    app.Scenes().Register("back", [](Application& a) { return std::make_unique<BackScene>(a, true); });
    app.Scenes().LoadScene("back");
    Frames(2);
    auto& scene = static_cast<BackScene&>(*app.CurrentScene());
    std::vector<std::string> heard;
    Node& shop = scene.Root().Create<Node>("Shop");
    Node& info = app.Overlay().Create<Node>("Info");
    Node& question = scene.Root().Create<Node>("Question");
    app.Windows().Open(shop, [&] {
        heard.push_back("shop closes");
        shop.Destroy();
        return true;
    });
    const int32_t infoId = app.Windows().Open(info, [&] {
        heard.push_back("info passes");
        return false;
    });
    app.Windows().Open(question, {});  // must be answered: takes the key and does nothing
    EXPECT_EQ(app.Windows().Top(), &question);

    app.Back();
    EXPECT_THAT(heard, IsEmpty());
    // Destroying the node is enough to take its window off the stack; Close is not called for it.
    question.Destroy();
    Frames(1);
    app.Back();
    EXPECT_THAT(heard, ElementsAre("info passes", "shop closes"));
    EXPECT_EQ(scene.backs, 0);
    info.visible = false;  // a hidden window is passed over
    app.Back();
    EXPECT_EQ(scene.backs, 1);
    info.visible = true;
    app.Windows().Close(infoId);
    // Only the info window was closed by its id. The other two left the stack along with their
    // nodes.
    EXPECT_EQ(app.Windows().Count(), 0u);
    EXPECT_FALSE(app.QuitRequested());
}

// The scene would answer false, which ends the game, so a failure mistaken for an unused key would
// show up as a quit request. A handler that throws counts as having used the key.
TEST_F(ApplicationTest, ABackHandlerThatFailsIsLoggedAndDoesNotEndTheGame) {
    app.Scenes().Register("back", [](Application& a) { return std::make_unique<BackScene>(a, false); });
    app.Scenes().LoadScene("back");
    Frames(2);
    auto& scene = static_cast<BackScene&>(*app.CurrentScene());
    Node& window = scene.Root().Create<Node>("Broken");
    const int32_t id = app.Windows().Open(window, []() -> bool { throw std::runtime_error("window broke"); });
    app.Back();
    EXPECT_EQ(scene.backs, 0);  // the failing window had the key
    app.Windows().Close(id);
    scene.throws = true;
    app.Back();
    EXPECT_EQ(scene.backs, 1);
    EXPECT_FALSE(app.QuitRequested());
    EXPECT_THAT(log.Errors(), ElementsAre("Abandoned Back key in window \"Broken\": window broke",
                                          "Abandoned Back key in scene \"back\": back broke"));
}

// Fixed steps, sequences and animations all run on the scaled clock, while NextTimeout is divided
// back: 1 s of game time at speed 4 is 0.25 s of waiting.
TEST_F(ApplicationTest, TheTimeScaleRunsTheWholeClockFaster) {
    auto& c = app.AddPersistent<Counter>("Counter");
    Node& n = app.Overlay().Create<Node>("Moving");
    n.Animation().Add({"Slide", {Tween::Move({0, 0}, {100, 0}, 0, 1)}, false});
    n.Animation().Play("Slide");
    int fired = 0;
    app.Sequences().After(1.0, "timer", [&] { ++fired; });
    ASSERT_TRUE(app.SetTimeScale(4.0));
    EXPECT_NEAR(*app.NextTimeout(), 0.25, 1e-9);  // the frame loop waits in the machine's seconds
    Frames(15);  // a quarter of a second at 60 frames: a whole second of the game
    EXPECT_EQ(c.fixed, 50);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(n.Animation().IsPlaying());
    EXPECT_FLOAT_EQ(n.position.x, 100.0f);
    EXPECT_NEAR(app.Time(), 1.0, 1e-9);

    // Faster than the fixed steps' limit per frame allows at speed 1: the steps still keep up.
    ASSERT_TRUE(app.SetTimeScale(20.0));
    // At speed 20 one frame is a third of a second of game time, about 17 fixed steps, against the
    // 5 that a frame may run at speed 1. Two seconds add 100 steps to the 50 already made.
    Frames(6);  // 0.1 s: two seconds of the game
    EXPECT_EQ(c.fixed, 150);

    // A refused speed, NaN included, returns false, leaves the old speed in force and logs one
    // error.
    for (const double bad : {0.0, -1.0, 1000.0, std::nan("")}) {
        EXPECT_FALSE(app.SetTimeScale(bad));
        EXPECT_DOUBLE_EQ(app.TimeScale(), 20.0);
    }
    EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(ApplicationTest, BackIsIgnoredDuringAFade) {
    // No frame runs before the key arrives, so the one-second fade is still under way.
    app.Fader().FadeWithCallback([] {}, 1.0f);
    app.Back();
    EXPECT_FALSE(app.QuitRequested());
}

// IsAnimating says that frames must keep coming; NextTimeout says how long the loop may sleep
// otherwise. A waiting timer sets only the second, so a screen with nothing but a timer can rest
// until it is due.
TEST_F(ApplicationTest, AnIdleScreenNeedsNoFramesAndAMovingOneDoes) {
    app.Scenes().Register("a", [&](Application& a) { return std::make_unique<test::ScriptedScene>("a", a, 1, journal); });
    app.Scenes().LoadScene("a");
    EXPECT_TRUE(app.IsAnimating());  // loading
    Frames(3);
    EXPECT_FALSE(app.IsAnimating());
    EXPECT_FALSE(app.NextTimeout().has_value());

    app.CurrentScene()->Sequences().After(2.0, "later", [] {});
    EXPECT_FALSE(app.IsAnimating());
    EXPECT_NEAR(*app.NextTimeout(), 2.0, 1e-9);
    app.CurrentScene()->Sequences().StopAll();

    Node& n = app.CurrentScene()->Root().Create<Node>("Moving");
    n.Animation().Add({"Spin", {Tween::Turn(0, 90, 0, 1)}, false});
    n.Animation().Play("Spin");
    EXPECT_TRUE(app.IsAnimating());
    // 70 frames are about 1.17 s, past the end of the one-second spin.
    Frames(70);
    EXPECT_FALSE(app.IsAnimating());

    auto& b = app.CurrentScene()->Root().Create<Button>("Held");
    // The middle of the 720 by 1280 canvas, where the new button lies.
    app.Pointer({0, PointerPhase::Down, {360, 640}});
    EXPECT_TRUE(app.IsAnimating());  // a held press counts fixed steps
    app.Pointer({0, PointerPhase::Up, {360, 640}});
    EXPECT_FALSE(b.IsPressed());
    EXPECT_FALSE(app.IsAnimating());

    app.KeepAwakeFor(0.5);
    EXPECT_TRUE(app.IsAnimating());
    // One frame more than the 30 that make half a second.
    Frames(31);
    EXPECT_FALSE(app.IsAnimating());
}

// The press begins in the old scene and is released in the new one. It must end as a cancel, with
// no click from the late release.
TEST_F(ApplicationTest, ASceneChangeCancelsPressesAndEndsTheOldScenesSequences) {
    app.Scenes().Register("a", [&](Application& a) { return std::make_unique<test::ScriptedScene>("a", a, 1, journal); });
    app.Scenes().LoadScene("a");
    Frames(2);
    auto& b = app.CurrentScene()->Root().Create<Button>("B");
    std::vector<std::string> events;
    b.cancel.Connect([&] { events.push_back("cancel"); });
    b.click.Connect([&] { events.push_back("click"); });
    int ran = 0;
    app.CurrentScene()->Sequences().After(0.5, "old", [&] { ++ran; });
    app.Pointer({0, PointerPhase::Down, {360, 640}});
    app.Scenes().LoadScene("a");
    Frames(2);
    EXPECT_THAT(events, ElementsAre("cancel"));
    app.Pointer({0, PointerPhase::Up, {360, 640}});
    // A full second, twice the old timer's delay, so it would have run had it outlived its scene.
    Frames(60);
    EXPECT_EQ(ran, 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// Destroy only marks the node. It stays in its parent's list until the frame ends, so code still
// walking the children in that frame does not lose an entry under its feet.
TEST_F(ApplicationTest, DestroyedNodesLeaveAtTheEndOfTheFrame) {
    Node& n = app.Overlay().Create<Node>("Gone");
    const size_t before = app.Overlay().Children().size();
    n.Destroy();
    EXPECT_EQ(app.Overlay().Children().size(), before);
    Frames(1);
    EXPECT_EQ(app.Overlay().Children().size(), before - 1);
}

}  // namespace
}  // namespace qb::ui
