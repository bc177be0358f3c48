/*
 * Checks the balloon that shows a description with a confirm and a cancel button. SetParams stores
 * the texts, the usability, the action and the sound; SetShow opens the balloon; OnPushYes acts
 * only while it is open and the confirm button is usable. The fixture uses the shipped table, a
 * settable language and a sound component that only records.
 */
#include "text/InstructionBalloonManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ShippedTexts.h"
#include "text/FixedLanguageSource.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using SE = ISoundEffectComponent::SE;
using testing_texts::ShippedTexts;

// Keeps the sounds in the order they were asked for. Battle motion sounds are dropped, so they
// cannot appear in played.
class RecordingEffects final : public ISoundEffectComponent {
public:
    void PlaySE(SE se) override { played.push_back(se); }
    void PlaySE(Defs::BATTLE_MOTION) override {}
    std::vector<SE> played;
};

class InstructionBalloonManagerTest : public ::testing::Test {
protected:
    FixedLanguageSource language{Defs::LANGUAGE::en};
    RecordingEffects sound;
    InstructionBalloonManager balloon{{ShippedTexts().InstructionBalloonTable(), language, sound}};
    std::vector<std::string> pushed;
};

TEST_F(InstructionBalloonManagerTest, FillingTheBalloonResetsTheCancelWordInTheLanguageOfTheMomentWithoutOpeningIt) {
    balloon.SetParams("Potion\nHeals 10 HP.\n", "Use", true, [] {}, SE::heal);
    EXPECT_EQ(balloon.InstructionText(), "Potion\nHeals 10 HP.\n");
    EXPECT_EQ(balloon.ButtonYesText(), "Use");
    EXPECT_EQ(balloon.ButtonNoText(), "Back");
    EXPECT_TRUE(balloon.IsButtonYesInteractable());
    EXPECT_EQ(balloon.PushYesSE(), SE::heal);
    EXPECT_FALSE(balloon.IsShown());

    // A cancel word set by hand lasts only until the next SetParams, which puts back the table's
    // word for the current language.
    balloon.SetCancelText("Rethink");
    EXPECT_EQ(balloon.ButtonNoText(), "Rethink");
    language.Set(Defs::LANGUAGE::jp);
    balloon.SetParams("説明", "使う", false, [] {}, SE::select);
    EXPECT_EQ(balloon.ButtonNoText(), "キャンセル");
    EXPECT_FALSE(balloon.IsButtonYesInteractable());
}

TEST_F(InstructionBalloonManagerTest, TheConfirmButtonPlaysItsSoundThenDoesWhatTheLastFillingSaid) {
    balloon.SetParams("first", "Buy", true, [this] { pushed.push_back("first"); }, SE::purchase);
    // Each filling replaces the action and the sound together, so neither the first push nor its
    // purchase sound is left when the button is pushed.
    balloon.SetParams("second", "Sell", true, [this] { pushed.push_back("second"); }, SE::select);
    balloon.SetShow(true);
    balloon.OnPushYes();
    EXPECT_THAT(pushed, ElementsAre("second"));
    EXPECT_THAT(sound.played, ElementsAre(SE::select));
}

// The first push finds a usable button on a closed balloon, the second an unusable button on an
// open one: either condition alone has to block both action and sound.
TEST_F(InstructionBalloonManagerTest, AClosedBalloonOrAnUnusableConfirmDoesNothing) {
    balloon.SetParams("text", "Use", true, [this] { pushed.push_back("used"); }, SE::heal);
    balloon.OnPushYes();
    balloon.SetParams("text", "Use", false, [this] { pushed.push_back("used"); }, SE::heal);
    balloon.SetShow(true);
    balloon.OnPushYes();
    EXPECT_THAT(pushed, IsEmpty());
    EXPECT_THAT(sound.played, IsEmpty());
}

// The action replaces the stored one while it is still running and then uses its captured this
// again, so its closure has to outlive the replacement. The new action waits for the second push,
// which needs no SetShow because the balloon is still open.
TEST_F(InstructionBalloonManagerTest, AnActionThatFillsTheBalloonAnewRunsToItsEndAndTheNewOneIsNext) {
    balloon.SetParams("Discard?", "Discard", true,
                      [this] {
                          pushed.push_back("discard");
                          balloon.SetParams("Sure?", "Yes", true, [this] { pushed.push_back("sure"); }, SE::select);
                          pushed.push_back("asked again");
                      },
                      SE::select);
    balloon.SetShow(true);
    balloon.OnPushYes();
    EXPECT_EQ(balloon.InstructionText(), "Sure?");
    balloon.OnPushYes();
    EXPECT_THAT(pushed, ElementsAre("discard", "asked again", "sure"));
}

TEST_F(InstructionBalloonManagerTest, ItRefusesAnyTableButItsOwn) {
    EXPECT_THROW(InstructionBalloonManager({ShippedTexts().TipsTable(), language, sound}), std::logic_error);
}

}  // namespace
}  // namespace qb
