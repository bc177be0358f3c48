/*
 * Checks the manager by itself, without the schedule that decides when a tip is due: the key of a
 * mark, the conditions under which a tip is shown and marked, the text for each language, and the
 * errors for a bad id or table. The tests call ShowTips directly, then compare the recording
 * window with the marks in the in-memory store. Showing and marking must go together, so most
 * tests look at both sides.
 */
#include "text/TipsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ShippedTexts.h"
#include "TipsTestSupport.h"
#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "rules/NotImplementedError.h"
#include "text/FixedLanguageSource.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;
using TipsID = TipsManager::TipsID;
using testing_texts::ShippedTexts;

// The framework builds a new fixture object for every test, so no mark, option or language setting
// leaks from one test into the next.
class TipsManagerTest : public ::testing::Test {
protected:
    // The store, device, language and log must stay above tips, whose initializer uses them.
    MemoryPreferenceStore preferences;
    FixedSystemInfo device;
    FixedLanguageSource language{Defs::LANGUAGE::en};
    MemoryLog log;
    test::RecordingTipsUI window;
    TipsManager tips{{preferences, GameEnvironment(preferences, device), ShippedTexts().TipsTable(), language, log}};

    // Runs before each test body, which may still replace the window, as the test without one does
    // by passing null.
    void SetUp() override { tips.SetTipsUI(&window); }
    // The option as the options screen sets it, on a store whose options are already filled in.
    void SetTipsOption(int32_t value) {
        // Works on the same store as tips, so the new value takes effect although tips was built
        // before it.
        const GameEnvironment environment(preferences, device);
        environment.InitEnvValue();
        environment.SetValue(GameEnvironment::EnvID::enableTips, value);
    }
};

TEST_F(TipsManagerTest, TheShownMarkIsTipsFollowedByTheMemberName) {
    struct Case {
        TipsID id;
        const char* key;
    };
    for (const Case c : {Case{TipsID::basic_choise, "TIPSbasic_choise"}, Case{TipsID::notify_continue, "TIPSnotify_continue"},
                         Case{TipsID::advanced_config_elem, "TIPSadvanced_config_elem"},
                         Case{TipsID::bless_maniac10, "TIPSbless_maniac10"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(TipsManager::GetKey(c.id), c.key);
        // Checked before showing, so that the mark found afterwards is known to come from this
        // ShowTips call.
        EXPECT_FALSE(tips.IsShown(c.id));
        tips.ShowTips(c.id);
        EXPECT_EQ(preferences.GetInt(c.key), 1);
        EXPECT_TRUE(tips.IsShown(c.id));
    }
}

TEST_F(TipsManagerTest, ATipShowsOnceInTheLanguageOfTheMoment) {
    tips.ShowTips(TipsID::basic_battle1);
    tips.ShowTips(TipsID::basic_battle1);
    // The same manager gives Japanese from the next tip on, so the language is asked for when a
    // tip is shown and not kept from construction.
    language.Set(Defs::LANGUAGE::jp);
    tips.ShowTips(TipsID::basic_battle2);
    EXPECT_THAT(window.shown, ElementsAre("Encountered!\nPush attack button to crush the enemy.",
                                          "自分のターンには、\n攻撃とスキルのいずれかが\n使用可能だ。"));
    EXPECT_TRUE(window.open);
    tips.Deactivate();
    EXPECT_FALSE(window.open);
}

TEST_F(TipsManagerTest, AMarkLeftByAnotherValueStillCountsAsShown) {
    // ShowTips itself writes 1. A stored 7 must hide the tip just as well, while the 0 left by
    // ClearShownAll lets it show again.
    preferences.SetInt("TIPSbasic_rank", 7);
    EXPECT_TRUE(tips.IsShown(TipsID::basic_rank));
    tips.ShowTips(TipsID::basic_rank);
    EXPECT_THAT(window.shown, IsEmpty());
}

TEST_F(TipsManagerTest, WithTipsOffNothingIsShownOrRecordedSoTheyAllComeLater) {
    SetTipsOption(0);
    // Read after the option is stored, so the comparison below covers the ShowTips calls alone.
    const int32_t writesBefore = preferences.WriteCount();
    for (int32_t id = 0; id < TipsManager::TIPS_ID_COUNT; ++id) tips.ShowTips(static_cast<TipsID>(id));
    EXPECT_THAT(window.shown, IsEmpty());
    EXPECT_EQ(preferences.WriteCount(), writesBefore);
    SetTipsOption(1);
    tips.ShowTips(TipsID::basic_choise);
    EXPECT_THAT(window.shown, ElementsAre(HasSubstr("Choose left or right.")));
}

TEST_F(TipsManagerTest, AnyValueOfTheOptionButZeroShowsTips) {
    SetTipsOption(2);
    tips.ShowTips(TipsID::basic_save);
    EXPECT_THAT(window.shown, ElementsAre("Your game is auto-saved in each room."));
}

TEST_F(TipsManagerTest, ClearingTheRecordShowsEveryTipAgain) {
    for (int32_t id = 0; id < TipsManager::TIPS_ID_COUNT; ++id) tips.ShowTips(static_cast<TipsID>(id));
    // Ids run from 0 to 19 and each shows once, which makes 20. The test stops here if that fails,
    // because the final count of 21 builds on it.
    ASSERT_EQ(window.shown.size(), 20u);
    tips.ClearShownAll();
    for (int32_t id = 0; id < TipsManager::TIPS_ID_COUNT; ++id) {
        // The fallback of -1 tells a stored 0 from a missing key: clearing writes zeros and does
        // not remove the entries.
        EXPECT_EQ(preferences.GetInt(TipsManager::GetKey(static_cast<TipsID>(id)), -1), 0);
    }
    tips.ShowTips(TipsID::basic_choise);
    EXPECT_EQ(window.shown.size(), 21u);
}

TEST_F(TipsManagerTest, WithoutAWindowATipIsNeitherShownNorRecorded) {
    // Null is an accepted value and takes the window away. ShowTips then logs the tip's name and
    // leaves the mark unset, so the tip can still come once a window is there. Deactivate must
    // also cope with having no window.
    tips.SetTipsUI(nullptr);
    tips.ShowTips(TipsID::basic_relic);
    tips.Deactivate();
    EXPECT_FALSE(tips.IsShown(TipsID::basic_relic));
    EXPECT_TRUE(log.Contains("no tips window to show basic_relic"));
}

TEST_F(TipsManagerTest, TheTextsOfEveryTipAreThereInBothLanguages) {
    for (int32_t id = 0; id < TipsManager::TIPS_ID_COUNT; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(tips.GetInstruction(static_cast<TipsID>(id)).empty());
        EXPECT_FALSE(tips.GetInstructionEN(static_cast<TipsID>(id)).empty());
    }
    // These texts are compared in full, line breaks and spelling included, so an edit to the
    // shipped tips table has to be repeated here.
    EXPECT_EQ(tips.GetInstruction(TipsID::advanced_element), "耐性は重要だ。属性攻撃の\n攻撃力は耐性〇で半分、\n◎なら四分の一になる。");
    EXPECT_EQ(tips.GetInstructionEN(TipsID::advanced_config_elem),
              "You can change config in gear button. Setting 'Registance' to 'Detail' is better for advanced-level "
              "adventurers.");
    EXPECT_EQ(tips.GetInstruction(TipsID::basic_relic),
              "宝石のマークがあるものは\nトレジャー。装備やアイテムと違い所持数の制限がない");
}

TEST_F(TipsManagerTest, ATipOutsideTheListIsNotImplemented) {
    // The valid ids end at 19, so 20 is the first one past the list. The lookup of a text and the
    // showing of a tip refuse it with different messages, and GetKey is tried with -1 to cover the
    // lower end.
    const auto unknown = static_cast<TipsID>(20);
    EXPECT_THAT([&] { tips.GetInstruction(unknown); }, ThrowsMessage<NotImplementedError>(HasSubstr("Tips.json")));
    EXPECT_THAT([&] { tips.ShowTips(unknown); }, ThrowsMessage<NotImplementedError>(HasSubstr("no tip 20")));
    EXPECT_THROW(TipsManager::GetKey(static_cast<TipsID>(-1)), NotImplementedError);
}

TEST_F(TipsManagerTest, ItRefusesAnyTableButTheTips) {
    // The constructor itself throws, so a wrong table is found at once and not at the first tip.
    EXPECT_THROW(TipsManager({preferences, GameEnvironment(preferences, device), ShippedTexts().JobTextTable(), language,
                              log}),
                 std::logic_error);
}

}  // namespace
}  // namespace qb
