/*
 * Plays the tips schedule against a TipsManager that works on an in-memory preference store and a
 * recording window. Each test builds its own Device, calls the checker as the events of a run
 * would, and reads back from the window which tips came up, by name. The marks in the store carry
 * over from one call to the next, so the number and order of the calls inside a test are part of
 * what it checks.
 */
#include "text/TipsChecker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShippedTexts.h"
#include "TipsTestSupport.h"
#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "text/FixedLanguageSource.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using D = Defs::DIFFICULTY_TYPE;
using J = Defs::JOB_TYPE;
using TipsID = TipsManager::TipsID;
using testing_texts::ShippedTexts;

// One device: its preference store, the tips window and the schedule for one adventurer.
struct Device {
    // The order of these members matters: they are built from top to bottom, and the initializer
    // of tips uses the store, the system, the language and the log, while checker needs tips and
    // player.
    MemoryPreferenceStore preferences;
    FixedSystemInfo system;
    FixedLanguageSource language{Defs::LANGUAGE::en};
    MemoryLog log;
    test::RecordingTipsUI window;
    test::TipsPlayer player;
    TipsManager tips{{preferences, GameEnvironment(preferences, system), ShippedTexts().TipsTable(), language, log}};
    TipsChecker checker{tips, player};

    // The manager gets only a pointer to the window, so the window must live as long as tips does.
    // With no window set, a tip is neither shown nor marked.
    Device() { tips.SetTipsUI(&window); }

    // The tips shown so far, by name.
    std::vector<std::string> Shown() const {
        // The window keeps texts and not ids, so each text is matched against the English text of
        // every tip. This works only while the device's language is English. A text that belongs
        // to no tip is dropped here, and two tips with the same text would both be named.
        std::vector<std::string> names;
        for (const std::string& text : window.shown) {
            for (int32_t id = 0; id < TipsManager::TIPS_ID_COUNT; ++id) {
                if (tips.GetInstructionEN(static_cast<TipsID>(id)) == text) {
                    names.emplace_back(TipsManager::GetName(static_cast<TipsID>(id)));
                }
            }
        }
        return names;
    }
    void SetTips(int32_t value) {
        // This second environment works on the same store as the one inside tips, which is how a
        // change of the option reaches a manager that was built earlier.
        const GameEnvironment environment(preferences, system);
        environment.InitEnvValue();
        environment.SetValue(GameEnvironment::EnvID::enableTips, value);
    }
};

TEST(TipsCheckerTest, TheDungeonScheduleByDifficultyLevelAndPosition) {
    struct Case {
        D difficulty;
        int32_t maniacLevel;
        J job;
        int32_t level, position;
        // Empty when the position must show nothing.
        std::optional<std::string> tip;
    };
    // The bless_maniac10 row needs both the tourist and maniac level 10: a tourist at level 3 and
    // a warrior at level 10 get basic_hard at the same 0/1 position.
    const Case cases[] = {
        {D::normal, 0, J::warrior, 0, 4, "basic_rank"},
        {D::normal, 0, J::warrior, 0, 6, "basic_boss1"},
        {D::normal, 0, J::warrior, 0, 8, "basic_save"},
        {D::normal, 0, J::warrior, 0, 12, "basic_boss2"},
        {D::normal, 0, J::warrior, 1, 1, "advanced_element"},
        {D::normal, 0, J::warrior, 1, 5, "advanced_config_elem"},
        {D::normal, 0, J::tourist, 1, 9, "basic_enemy_info"},
        {D::normal, 0, J::warrior, 0, 1, std::nullopt},  // normal never shows basic_hard
        {D::normal, 0, J::warrior, 1, 4, std::nullopt},
        {D::normal, 0, J::warrior, 1, 12, std::nullopt},
        {D::normal, 0, J::warrior, 0, 0, std::nullopt},
        {D::hard, 0, J::warrior, 0, 1, "basic_hard"},
        {D::hard, 0, J::tourist, 0, 1, "basic_hard"},
        {D::hard, 0, J::warrior, 0, 4, std::nullopt},  // the normal schedule is normal's alone
        {D::hard, 0, J::warrior, 1, 1, std::nullopt},
        {D::maniac, 3, J::tourist, 0, 1, "basic_hard"},
        {D::maniac, 10, J::warrior, 0, 1, "basic_hard"},
        {D::maniac, 10, J::tourist, 0, 1, "bless_maniac10"},
        {D::maniac, 10, J::tourist, 0, 4, std::nullopt},
        {D::maniac, 10, J::tourist, 1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        // All rows share the same expectations, so a failure has to say which row it came from.
        SCOPED_TRACE(::testing::Message() << Defs::ToString(c.difficulty) << c.maniacLevel << " "
                                          << Defs::ToString(c.job) << " at " << c.level << "/" << c.position);
        // Every row needs a fresh device. Four rows expect basic_hard, and with a shared store the
        // first of them would leave a mark that silences the other three.
        Device device;
        device.player.difficulty = c.difficulty;
        device.player.job = c.job;
        device.player.maniacLevel = c.maniacLevel;
        device.checker.TipsCheckDungeon(c.level, c.position);
        if (c.tip) {
            EXPECT_THAT(device.Shown(), ElementsAre(*c.tip));
            // The mark is looked up under the full key, for example "TIPSbasic_rank" for the first
            // row.
            EXPECT_EQ(device.preferences.GetInt("TIPS" + *c.tip), 1);
            // Once shown, never again on this device.
            device.checker.TipsCheckDungeon(c.level, c.position);
            // Counts the texts themselves and not the names from Shown(), so that even a text
            // belonging to no tip would fail the test.
            EXPECT_EQ(device.window.shown.size(), 1u);
        } else {
            EXPECT_THAT(device.Shown(), IsEmpty());
        }
    }
}

TEST(TipsCheckerTest, TheBattleTipsComeOneABattleInOrderAndTheFifthBattleShowsNone) {
    Device device;
    // Four battle tips exist for five calls, so the last call finds every one of them marked and
    // must leave the window alone.
    for (int32_t battle = 0; battle < 5; ++battle) device.checker.TipsCheckBattle();
    EXPECT_THAT(device.Shown(), ElementsAre("basic_battle1", "basic_battle2", "basic_battle3", "basic_battle4"));
}

TEST(TipsCheckerTest, ABattleTipAlreadySeenIsSkippedForTheNextUnseen) {
    Device device;
    // The marks are set by hand, as if these tips had been seen earlier. The first battle passes
    // over basic_battle1 and shows basic_battle2, the second passes over basic_battle3 and shows
    // basic_battle4, and the third has nothing left. The choice therefore follows the marks and
    // not a count of battles.
    device.preferences.SetInt("TIPSbasic_battle1", 1);
    device.preferences.SetInt("TIPSbasic_battle3", 1);
    for (int32_t battle = 0; battle < 3; ++battle) device.checker.TipsCheckBattle();
    EXPECT_THAT(device.Shown(), ElementsAre("basic_battle2", "basic_battle4"));
}

TEST(TipsCheckerTest, TheRewardTipsAndTheRelicTip) {
    Device device;
    // The fourth reward shows nothing, because the three reward tips are used up by then. The
    // second relic call below is silent for the same reason.
    for (int32_t reward = 0; reward < 4; ++reward) device.checker.TipsCheckReward();
    device.checker.TipsCheckRelic();
    device.checker.TipsCheckRelic();
    EXPECT_THAT(device.Shown(), ElementsAre("basic_reward", "basic_items", "basic_longtap", "basic_relic"));
}

TEST(TipsCheckerTest, OnNormalTheFirstCheckpointExplainsContinuingTheSecondNotifiesAndLaterOnesSayNothing) {
    Device device;
    // The player of a new Device is on normal, so no difficulty is set here.
    for (int32_t checkpoint = 0; checkpoint < 4; ++checkpoint) device.checker.NotifyContinue();
    EXPECT_THAT(device.Shown(), ElementsAre("basic_continue", "notify_continue"));
}

TEST(TipsCheckerTest, CheckpointsOnHardAndManiacShowAndRecordNothing) {
    for (const D difficulty : {D::hard, D::maniac}) {
        Device device;
        device.player.difficulty = difficulty;
        device.checker.NotifyContinue();
        EXPECT_THAT(device.Shown(), IsEmpty());
        // An empty window alone would not prove that the mark was left unwritten, so it is checked
        // as well.
        EXPECT_FALSE(device.tips.IsShown(TipsID::basic_continue));
    }
}

TEST(TipsCheckerTest, TheGameStartTipShowsOnceAndAgainAfterTheRecordIsCleared) {
    Device device;
    device.checker.TipsCheckGameStart();
    device.checker.TipsCheckGameStart();
    // The second call above was silent because of the mark. Clearing resets the marks, so the
    // third call shows the same tip again and its name appears twice.
    device.tips.ClearShownAll();
    device.checker.TipsCheckGameStart();
    EXPECT_THAT(device.Shown(), ElementsAre("basic_choise", "basic_choise"));
}

// The tips option decides whether any mark is read or written: off, the schedule runs through without
// a trace, so a player who switches it on later meets every tip from the start.
TEST(TipsCheckerTest, WithTipsOffTheWholeScheduleLeavesNoMarkAndSwitchingOnStartsFromTheBeginning) {
    Device device;
    device.SetTips(0);
    // Taken after the option was set, so that whatever SetTips writes is not counted as a write of
    // the schedule.
    const int32_t writes = device.preferences.WriteCount();
    device.checker.TipsCheckGameStart();
    device.checker.TipsCheckBattle();
    device.checker.TipsCheckReward();
    device.checker.TipsCheckRelic();
    device.checker.NotifyContinue();
    device.checker.NotifyContinue();
    // Positions 0 to 13 take in 4, 6, 8 and 12, where a normal run would otherwise get its tips on
    // level 0.
    for (int32_t position = 0; position < 14; ++position) device.checker.TipsCheckDungeon(0, position);
    EXPECT_THAT(device.Shown(), IsEmpty());
    EXPECT_EQ(device.preferences.WriteCount(), writes);

    // One battle and two checkpoints have already passed with tips off, yet the next calls give
    // basic_battle1 and basic_continue, not the tips that follow them.
    device.SetTips(1);
    device.checker.TipsCheckGameStart();
    device.checker.TipsCheckBattle();
    device.checker.NotifyContinue();
    EXPECT_THAT(device.Shown(), ElementsAre("basic_choise", "basic_battle1", "basic_continue"));

    // Off again in the middle: the next battle tip waits for the option.
    device.SetTips(0);
    // This call must not use up basic_battle2: the battle after the option is back on still shows
    // it, and not basic_battle3. Shown() covers the whole life of the device, so the first three
    // names are listed again below.
    device.checker.TipsCheckBattle();
    device.SetTips(1);
    device.checker.TipsCheckBattle();
    EXPECT_THAT(device.Shown(), ElementsAre("basic_choise", "basic_battle1", "basic_continue", "basic_battle2"));
}

}  // namespace
}  // namespace qb
