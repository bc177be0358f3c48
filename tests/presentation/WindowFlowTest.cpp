// The windows of the main scene open with their actions and close when the actions are taken.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"

namespace qb::presentation::test {
namespace {

// There is no SetUp: each test calls Start itself, because language and difficulty differ between
// them.
class WindowFlowTest : public ScreenFixture {};

// Depends on seed 8 putting a reward behind the left door; if the generated rooms change, the
// assertion on "take:1" is the first to fail.
TEST_F(WindowFlowTest, TheRewardWindowClosesOnceItsChoiceIsTaken) {
    Start(8, "en", "warrior", "normal", false);
    ASSERT_TRUE(Tap("door:left"));
    ASSERT_NE(Screen()->FindButton("take:1"), nullptr);
    ASSERT_TRUE(Tap("take:1"));
    // One second of frames for the window to close before its button is looked up again.
    Frames(60);
    EXPECT_EQ(Screen()->FindButton("take:1"), nullptr);
    EXPECT_NE(Screen()->FindButton("door:left"), nullptr);
}

TEST_F(WindowFlowTest, TheMenuOffersItsActionsAndTheirConfirmation) {
    Start(8, "en", "warrior", "hard", false);
    EXPECT_EQ(Screen()->FindButton("menu:title"), nullptr);
    ui::Node* menu = Screen()->Root().Find("MenuButton");
    ASSERT_NE(menu, nullptr);
    // The menu button is found by its node name and not by an action id, so it is tapped as a
    // node. Before this tap the menu actions are not offered at all.
    TapNode(*menu);
    ASSERT_NE(Screen()->FindButton("menu:title"), nullptr);
    ASSERT_TRUE(Tap("menu:giveup"));
    // The give-up waits for its confirmation; cancelling it comes back to the doors, as the headless
    // game does.
    ASSERT_NE(Screen()->FindButton("confirm"), nullptr);
    ASSERT_TRUE(Tap("cancel"));
    Frames(30);
    EXPECT_EQ(Screen()->FindButton("confirm"), nullptr);
    EXPECT_NE(Screen()->FindButton("door:left"), nullptr);
    // A second session with the same seed, job, difficulty and tips setting takes the same two
    // actions without any screen. Equal digests show that opening the menu, drawing frames and
    // cancelling added nothing to the run's state. The settings must stay equal to those given to
    // Start above.
    play::PlaySession headless(Data(), play::PlayOptions{8, "en", std::nullopt});
    headless.Set("enableTips", 0);
    headless.Handle({{"cmd", "new"}, {"job", "warrior"}, {"difficulty", "hard"}});
    headless.Act("menu:giveup");
    headless.Act("cancel");
    EXPECT_EQ(session->Digest(), headless.Digest());
}

TEST_F(WindowFlowTest, TheResistancePanelShowsCaptionsInJapaneseAndIconsInEnglish) {
    Start(8, "jp", "warrior", "normal", false);
    // With the simple setting off, rows without any resistance are shown too, so the caption can
    // be visible for a starting warrior.
    session->Set("enableSimpleRegistUI", 0);
    Frames(3);
    auto* caption = Screen()->Player()->Root().FindAs<ui::Label>("Caption");
    auto* icon = Screen()->Player()->Root().FindAs<ui::Image>("Icon");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(caption->visible);
    EXPECT_EQ(caption->text, "炎");
    EXPECT_FALSE(Screen()->Player()->Regist().SwitchButton().visible);
    // The caption and icon pointers stay in use across the switch; only visibility is expected to
    // change.
    session->Set("language", "en");
    Frames(3);
    EXPECT_FALSE(caption->visible);
    EXPECT_TRUE(Screen()->Player()->Regist().SwitchButton().visible);
    // Layout B puts the ailments on a second row.
    ui::Node* ailment = Screen()->Player()->Root().Find("Regist4");
    ASSERT_NE(ailment, nullptr);
    EXPECT_EQ(ailment->position.y, 0.0f);
    // Switches the layout directly, without tapping the button. The same ailment cell then moves
    // from y = 0 to a positive y.
    Screen()->Player()->Regist().SwitchMode();
    EXPECT_FALSE(Screen()->Player()->Regist().IsModeA());
    EXPECT_GT(ailment->position.y, 0.0f);
}

}  // namespace
}  // namespace qb::presentation::test
