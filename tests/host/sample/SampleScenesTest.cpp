// Drives the host's sample scenes headless with synthetic touches and compares the frames with the
// stored golden pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/GoldenFrame.h"
#include "host/null/MemoryLog.h"
#include "host/sample/SampleScenes.h"
#include "host/sdl/SdlHost.h"
#include "host/ui/Animator.h"
#include "host/ui/Button.h"
#include "host/ui/NoticeBanner.h"
#include "host/ui/Application.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/SceneFader.h"

namespace qb {
namespace {

using ui::PointerPhase;
using ui::Vec2;

constexpr double FRAME = 1.0 / 60.0;

HostOptions SampleOptions() {
    HostOptions o;
    o.headless = true;
    o.windowWidth = 360;
    o.windowHeight = 640;
    o.dataDir = QB_DATA_DIR;
    o.spriteDir = QB_SPRITE_DIR;
    o.sound = false;  // the status texts then read the same on every machine
    return o;
}

class SampleScenesTest : public ::testing::Test {
protected:
    MemoryLog log;
    SdlHost host{SampleOptions(), log};
    // The notice callback names app while app is still being constructed, so it must not be called
    // before the constructor has finished. The declaration order matters too: app is built from
    // host and log, and is destroyed before them.
    ui::Application app{log, host.Audio(), host.Services([this](const std::string& t) { app.ShowNotice(t); })};

    void SetUp() override {
        sample::RegisterSampleScenes(app);
        app.Scenes().LoadScene(sample::SAMPLE_SCENE);
        Frames(4);
        ASSERT_NE(app.CurrentScene(), nullptr);
        ASSERT_EQ(app.CurrentScene()->Name(), sample::SAMPLE_SCENE);
    }

    // Events are pumped before each frame, so a touch injected just before Frames(1) is handled
    // within that one frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host.PumpEvents(app);
            app.Frame(FRAME);
        }
    }

    // Takes the middle of the node's own rectangle through its world transform: a node 200 by 80
    // gives the local point (100, 40). A missing name fails the test but still returns (0, 0),
    // because a gtest ASSERT cannot be used in a function that returns a value.
    Vec2 CentreOf(const std::string& name) {
        ui::Node* node = app.CurrentScene()->Root().Find(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node) return {};
        const ui::Rect r = node->LocalRect();
        return node->WorldTransform().Apply({r.w * 0.5f, r.h * 0.5f});
    }

    // Press and release carry the same finger id, 7, and the press is held for two frames, which
    // is short enough to count as a tap on the long-press button.
    void Tap(const std::string& name) {
        const Vec2 p = CentreOf(name);
        host.InjectTouch(PointerPhase::Down, p, 7);
        Frames(2);
        host.InjectTouch(PointerPhase::Up, p, 7);
        Frames(1);
    }

    // A missing label gives an empty text, so a comparison with an expected status fails instead
    // of reading through null.
    std::string Status() {
        auto* label = app.CurrentScene()->Root().FindAs<ui::Label>("Status");
        return label ? label->text : std::string();
    }

    // Hides the free function of the same name, so the call inside has to be fully qualified. No
    // tolerance is passed: the frame must match exactly.
    void ExpectGolden(const std::string& name) {
        ::qb::test::ExpectGolden(host.ReadCanvas(app), QB_GOLDEN_DIR, QB_GOLDEN_ACTUAL_DIR, name);
    }
};

TEST_F(SampleScenesTest, StartScreenMatchesItsGolden) {
    EXPECT_EQ(host.RendererName(), "software");
    ExpectGolden("sample_start");
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
    EXPECT_THAT(log.Warnings(), ::testing::IsEmpty());
}

TEST_F(SampleScenesTest, AnimateButtonPlaysTheBounceAndReportsItsEnd) {
    Tap("AnimateButton");
    auto* icon = app.CurrentScene()->Root().FindAs<ui::Image>("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Animation().IsPlaying("Bounce"));
    Frames(12);
    ExpectGolden("sample_animating");
    Frames(40);
    EXPECT_FALSE(icon->Animation().IsPlaying());
    EXPECT_EQ(Status(), "アニメ終了 Animation ended");
}

TEST_F(SampleScenesTest, HoldingTheLongPressButtonGivesALongPressAndATapAShortOne) {
    Tap("LongPressButton");
    Frames(1);
    EXPECT_EQ(Status(), "短押し Short press");

    const Vec2 p = CentreOf("LongPressButton");
    host.InjectTouch(PointerPhase::Down, p, 3);
    Frames(20);  // 20 frames are 16 fixed steps: not yet long
    EXPECT_EQ(Status(), "短押し Short press");
    // Six more frames bring the hold to 26, about 0.43 seconds, past the limit that 20 frames,
    // about 0.33 seconds, did not reach.
    Frames(6);
    EXPECT_EQ(Status(), "長押し Long press!");
    ExpectGolden("sample_long_press");
    host.InjectTouch(PointerPhase::Up, p, 3);
    Frames(2);
    // The release after a long press must not report a short press as well.
    EXPECT_EQ(Status(), "長押し Long press!");
}

TEST_F(SampleScenesTest, SlidingOffAButtonCancelsItsClick) {
    const Vec2 p = CentreOf("SoundButton");
    host.InjectTouch(PointerPhase::Down, p, 4);
    Frames(1);
    host.InjectTouch(PointerPhase::Move, {p.x, p.y + 300.0f}, 4);
    Frames(1);
    // The finger comes up where it was moved to, 300 units below the button's centre, so the
    // status keeps its starting text.
    host.InjectTouch(PointerPhase::Up, {p.x, p.y + 300.0f}, 4);
    Frames(1);
    EXPECT_EQ(Status(), "準備完了 Ready");
}

TEST_F(SampleScenesTest, TheDisabledButtonIgnoresTaps) {
    Tap("DisabledButton");
    EXPECT_EQ(Status(), "準備完了 Ready");
}

TEST_F(SampleScenesTest, MouseClicksWorkAndTouchesAreNotCountedTwice) {
    // Each injected touch also brings the mouse event SDL makes of it, and each mouse click the touch
    // event; a doubled event would start a second fade or toggle twice.
    const Vec2 p = CentreOf("SoundButton");
    host.InjectMouse(PointerPhase::Down, p);
    Frames(1);
    host.InjectMouse(PointerPhase::Up, p);
    Frames(1);
    EXPECT_EQ(Status(), "音なし（無音） Sound muted");

    int clicks = 0;
    auto* next = app.CurrentScene()->Root().FindAs<ui::Button>("NextButton");
    ASSERT_NE(next, nullptr);
    // The slot holds clicks by reference, so no click may reach the button once this test body has
    // returned.
    next->click.Connect([&clicks] { ++clicks; });
    Tap("NextButton");
    EXPECT_EQ(clicks, 1);
}

TEST_F(SampleScenesTest, NextFadesToTheCreditsAndBackKeyFadesBack) {
    Tap("NextButton");
    EXPECT_TRUE(app.Fader().IsFading());
    // With the frame Tap runs after the release this makes nine: 9 / 60 * 3 = 0.45.
    Frames(8);  // rate 3: a cover at about 0.5
    ExpectGolden("sample_fade_in");
    // At that rate the cover is full after 20 frames, so the scene has changed well within these
    // 30.
    Frames(30);
    ASSERT_EQ(app.CurrentScene()->Name(), sample::SAMPLE_CREDITS_SCENE);
    Frames(30);
    EXPECT_FALSE(app.Fader().IsFading());
    ExpectGolden("sample_credits");

    host.InjectBackKey();
    Frames(70);
    EXPECT_EQ(app.CurrentScene()->Name(), sample::SAMPLE_SCENE);
    // Back on the credits returns to the scene before; it asks to quit only on the first scene, as
    // the next test shows.
    EXPECT_FALSE(app.QuitRequested());
}

TEST_F(SampleScenesTest, BackKeyOnTheFirstSceneEndsTheGame) {
    host.InjectBackKey();
    Frames(1);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(SampleScenesTest, ShareCapturesTheScreenAndTellsWhereThePictureIs) {
    Tap("NextButton");
    Frames(80);
    ASSERT_EQ(app.CurrentScene()->Name(), sample::SAMPLE_CREDITS_SCENE);
    const auto picture = std::filesystem::temp_directory_path() / "quendrabask-share.png";
    // A picture left by an earlier run would satisfy the exists check below without any capture.
    std::filesystem::remove(picture);
    Tap("ShareButton");
    host.Render(app);  // the capture is taken from the next drawn frame
    EXPECT_TRUE(std::filesystem::exists(picture));
    // The notice arrives through the callback that the fixture handed to the host's services.
    EXPECT_THAT(app.Notices().Text(), ::testing::HasSubstr(picture.string()));
    const auto png = ReadPng(picture.string());
    ASSERT_TRUE(png.has_value());
    // The picture has the window's size from SampleOptions.
    EXPECT_EQ(png->width, 360);
    EXPECT_EQ(png->height, 640);
}

}  // namespace
}  // namespace qb
