/*
 * Drives the menu and its balloon over a whole run without screens. StartRun goes from the title
 * through the settings into the main scene and builds the menu on that scene's objects. The tests
 * then press, confirm or cancel, and judge the result by the balloon, the last fade asked for and
 * the run file on the in-memory disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LifecycleWorld.h"
#include "flow/ShippedGame.h"
#include "flow/MenuUI.h"
#include "text/FixedLanguageSource.h"
#include "text/TextTableLoader.h"

namespace qb {
namespace {

using SaveDataType = ISaveLoadComponent::SaveDataType;

struct NoSound final : ISoundEffectComponent {
    void PlaySE(SE se) override { played.push_back(se); }
    void PlaySE(Defs::BATTLE_MOTION) override {}
    std::vector<SE> played;
};

// The menu's rules over the lifecycle world's run: its scene changes, its adventurer, the shipped words
// in English, the balloon and a tips window.
class MenuUITest : public ::testing::Test {
protected:
    void StartRun(Defs::DIFFICULTY_TYPE difficulty) {
        w.Boot();
        // Has to be stored before the main scene is built, since its adventurer takes the
        // difficulty from the preferences at that moment.
        w.s.preferences.SetInt("SETTING_DIFFICULTY", static_cast<int32_t>(difficulty));
        ASSERT_TRUE(w.Title()->OnGameStart());
        w.Frames(1);
        ASSERT_TRUE(w.Setting()->OnPushDecide());
        w.Frames(1);
        ASSERT_TRUE(w.GameStart()->OnPushStart());
        w.Frames(1);
        ASSERT_EQ(w.Current(), "main scene");
        // Coming back to walking writes the automatic save, so each test starts with a run file
        // that its button can keep or remove.
        w.Main()->WalkOneRoom(true);
        menu = std::make_unique<MenuUI>(
            MenuUI::Parts{w.Main()->menu, w.Main()->player, texts, balloon, &w.Main()->window});
    }
    // An empty text stands for no fade at all, as back() must not be called on an empty list.
    std::string LastFade() const { return w.loader.FadeRequests().empty() ? "" : w.loader.FadeRequests().back().scene; }

    test::LifecycleWorld w;
    // The order of these members matters: the texts and the balloon are built from this source,
    // and the menu, declared last, is destroyed before the parts it was given.
    FixedLanguageSource english{Defs::LANGUAGE::en};
    GameOverText texts{test::ShippedGame().gameOver, english};
    NoSound sound;
    InstructionBalloonManager balloon{{testing_texts::ShippedTexts().InstructionBalloonTable(), english, sound}};
    std::unique_ptr<MenuUI> menu;
};

TEST_F(MenuUITest, OpeningClosesTheTipsAndTheFirstReleaseAfterTheOpeningFrameClosesIt) {
    StartRun(Defs::DIFFICULTY_TYPE::normal);
    w.Main()->window.Activate("a tip");
    menu->Activate();
    EXPECT_TRUE(menu->IsActive());
    EXPECT_FALSE(w.Main()->window.open);
    menu->Update(true);  // the release of the press that opened it
    EXPECT_TRUE(menu->IsActive());
    // A frame without a release leaves the menu open; the next release is the first one that
    // counts.
    menu->Update(false);
    EXPECT_TRUE(menu->IsActive());
    menu->Update(true);
    EXPECT_FALSE(menu->IsActive());
}

struct Case {
    Defs::DIFFICULTY_TYPE difficulty;
    // fadeTo is the scene named by the last fade request once the confirm is given.
    std::string restartLabel, question, confirm, fadeTo;
    bool autoSaveKept;
};

class MenuUIConfirmTest : public MenuUITest, public ::testing::WithParamInterface<Case> {};

// The continue/give-up button by difficulty: its label, the balloon's question and words, and where
// the confirm leads.
TEST_P(MenuUIConfirmTest, TheBalloonAsksByDifficultyAndItsConfirmLeavesTheRun) {
    const Case& c = GetParam();
    StartRun(c.difficulty);
    menu->Activate();
    EXPECT_EQ(menu->RestartLabel(), c.restartLabel);
    // The press only opens the balloon and leaves the restart pending; nothing is carried out
    // until Confirm.
    ASSERT_TRUE(menu->OnRestart().has_value());
    EXPECT_FALSE(menu->OnRestart().has_value()) << "a second press while the first is carried out";
    EXPECT_TRUE(balloon.IsShown());
    EXPECT_EQ(balloon.InstructionText(), c.question);
    EXPECT_EQ(balloon.ButtonYesText(), c.confirm);
    EXPECT_EQ(balloon.ButtonNoText(), "Rethink");
    EXPECT_TRUE(balloon.IsButtonYesInteractable());
    ASSERT_TRUE(menu->Confirm());
    EXPECT_FALSE(balloon.IsShown());
    EXPECT_FALSE(menu->PendingRestart().has_value());
    EXPECT_EQ(LastFade(), c.fadeTo);
    // No frame has run since the confirm, so a missing file was removed by the confirm itself and
    // not by the scene that follows.
    EXPECT_EQ(w.HasFile(SaveDataType::autoSave), c.autoSaveKept);
    EXPECT_FALSE(menu->Confirm()) << "nothing more to confirm";
}

// Normal takes CallContinue, which fades to the dummy scene and keeps the automatic save; hard
// takes CallRestart, which fades straight back into the main scene with the save gone.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, MenuUIConfirmTest,
    ::testing::Values(
        Case{Defs::DIFFICULTY_TYPE::normal, "Continue",
             "Do you want to give up the current game and start from previous checkpoint?", "Give up", "dummy", true},
        Case{Defs::DIFFICULTY_TYPE::hard, "Restart",
             "Do you want to give up the current game and start from the beginning?", "Give up", "main scene", false}));

TEST_F(MenuUITest, RethinkingClosesTheBalloonAndTheMenuAndTheButtonWorksAgain) {
    StartRun(Defs::DIFFICULTY_TYPE::hard);
    menu->Activate();
    ASSERT_TRUE(menu->OnRestart().has_value());
    // Cancelling drops the pending restart, which is why the Confirm below has nothing to do and
    // the run file stays.
    menu->Cancel();
    EXPECT_FALSE(balloon.IsShown());
    EXPECT_FALSE(menu->IsActive());
    EXPECT_FALSE(menu->Confirm());
    EXPECT_TRUE(w.HasFile(SaveDataType::autoSave));
    menu->Activate();
    EXPECT_TRUE(menu->OnRestart().has_value());
}

}  // namespace
}  // namespace qb
