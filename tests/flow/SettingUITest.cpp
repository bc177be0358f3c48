/*
 * Checks the settings screen from the outside: buttons of its job and difficulty groups are
 * clicked, and the outcome is read back from the marks shown, the preference store and the log.
 * Where a test needs stored values, it sets them before it makes a SettingUI and calls Start,
 * because the marks and locks follow from them. The store, log and scene loader belong to the
 * fixture or to one loop round, so no test sees another's values.
 */
#include "flow/SettingUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "flow/SettingButtonGroup.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/null/NullSceneLoader.h"

namespace qb {
namespace {

std::vector<bool> Marks(const SettingButtonGroup& group) {
    std::vector<bool> marks;
    for (const SettingButton& b : group.Buttons()) marks.push_back(b.IsCheckMarkShown());
    return marks;
}

std::vector<bool> Usable(const SettingButtonGroup& group) {
    std::vector<bool> usable;
    for (const SettingButton& b : group.Buttons()) usable.push_back(b.IsInteractable());
    return usable;
}

class SettingUITest : public ::testing::Test {
protected:
    MemoryPreferenceStore preferences;
    MemoryLog log;
    NullSceneLoader loader;
    // Built from loader and log, so it must stay declared after both: members are initialised in
    // order of declaration.
    SceneChanger scenes{loader, log};
};

TEST_F(SettingUITest, WithNothingStoredTheWarriorOnNormalIsMarkedAndNothingIsWritten) {
    SettingUI ui(scenes, preferences, log);
    ui.Start();
    EXPECT_THAT(Marks(ui.JobGroup()), ::testing::ElementsAre(true, false, false, false));
    EXPECT_THAT(Marks(ui.DifficultyGroup()), ::testing::ElementsAre(true, false, false));
    // The default is only shown; showing it must not store it.
    EXPECT_EQ(preferences.WriteCount(), 0);
}

TEST_F(SettingUITest, EachDifficultyOpensOnceTheOneBeforeHasBeenCleared) {
    struct Case {
        int32_t clearedNormal, clearedHard;
        std::vector<bool> usable;
    };
    // In the last case hard is cleared but normal is not: the third button opens while the second
    // stays locked, so a lock looks at the difficulty just before it and not at the whole chain.
    for (const Case& c : {Case{0, 0, {true, false, false}}, Case{1, 0, {true, true, false}},
                          Case{1, 1, {true, true, true}}, Case{0, 1, {true, false, true}}}) {
        SCOPED_TRACE(::testing::Message() << c.clearedNormal << "/" << c.clearedHard);
        MemoryPreferenceStore store;
        store.SetInt("GROVAL_CLEARED_NORMAL", c.clearedNormal);
        store.SetInt("GROVAL_CLEARED_HARD", c.clearedHard);
        SettingUI ui(scenes, store, log);
        ui.Start();
        EXPECT_EQ(Usable(ui.DifficultyGroup()), c.usable);
        for (size_t i = 0; i < c.usable.size(); ++i) {
            EXPECT_EQ(ui.DifficultyGroup().Buttons()[i].IsDisableTextShown(), !c.usable[i]);
        }
        EXPECT_THAT(Usable(ui.JobGroup()), ::testing::Each(true));
    }
}

TEST_F(SettingUITest, AChoiceMarksItsButtonAloneAndIsStoredAtOnce) {
    preferences.SetInt("GROVAL_CLEARED_NORMAL", 1);
    SettingUI ui(scenes, preferences, log);
    ui.Start();
    ui.JobGroup().OnClick(3);
    ui.DifficultyGroup().OnClick(1);
    EXPECT_THAT(Marks(ui.JobGroup()), ::testing::ElementsAre(false, false, false, true));
    EXPECT_THAT(Marks(ui.DifficultyGroup()), ::testing::ElementsAre(false, true, false));
    EXPECT_EQ(preferences.GetInt("SETTING_JOB"), 3);
    EXPECT_EQ(preferences.GetInt("SETTING_DIFFICULTY"), 1);

    // A locked option cannot be chosen, and the earlier choice stays.
    ui.DifficultyGroup().OnClick(2);
    EXPECT_EQ(preferences.GetInt("SETTING_DIFFICULTY"), 1);
    EXPECT_EQ(ui.DifficultyGroup().SelectedValue(), 1);
    // The four jobs are 0 to 3, so 4 and -1 lie just outside. An index without a button throws,
    // while a click on a locked button is ignored.
    EXPECT_THROW(ui.JobGroup().OnClick(4), std::out_of_range);
    EXPECT_THROW(ui.JobGroup().OnClick(-1), std::out_of_range);
}

TEST_F(SettingUITest, TheStoredChoiceIsShownWhenTheSceneStartsAgain) {
    preferences.SetInt("SETTING_JOB", 2);
    SettingUI ui(scenes, preferences, log);
    ui.Start();
    EXPECT_THAT(Marks(ui.JobGroup()), ::testing::ElementsAre(false, false, true, false));
    EXPECT_EQ(ui.JobGroup().SelectedValue(), 2);
}

TEST_F(SettingUITest, AStoredValueThatNamesNoOptionIsSetBackToTheDefault) {
    for (const int32_t stored : {4, -1, 1000}) {
        SCOPED_TRACE(stored);
        MemoryPreferenceStore store;
        store.SetInt("SETTING_JOB", stored);
        SettingUI ui(scenes, store, log);
        ui.Start();
        EXPECT_THAT(Marks(ui.JobGroup()), ::testing::ElementsAre(true, false, false, false));
        // Here the default is written to the store, unlike the case with nothing stored, so the
        // bad value does not come back at the next start.
        EXPECT_EQ(store.GetInt("SETTING_JOB"), 0);
        EXPECT_TRUE(log.Contains("SETTING_JOB holds " + std::to_string(stored) + ", which names no option"));
    }
}

TEST_F(SettingUITest, AGroupWhoseDefaultNamesNoButtonIsAProgrammingError) {
    // Two buttons take the values 0 and 1, so a default of 2 is one past the end.
    EXPECT_THROW(SettingButtonGroup({SettingButton(), SettingButton()}, "KEY", 2, preferences, log), std::logic_error);
}

TEST_F(SettingUITest, DecideAndCancelShareOneGuard) {
    SettingUI ui(scenes, preferences, log);
    ui.Start();
    ASSERT_TRUE(ui.OnPushDecide());
    EXPECT_FALSE(ui.OnPushCancel());
    loader.Settle();
    // The guard taken by decide still holds after the loader has settled, so cancel is refused
    // both times and a single fade is asked for.
    EXPECT_FALSE(ui.OnPushCancel());
    EXPECT_EQ(loader.FadeRequests().size(), 1u);
    EXPECT_EQ(loader.CurrentSceneName(), "gamestart");
}

}  // namespace
}  // namespace qb
