/*
 * These tests cover the skill button: whether a press is accepted, what it costs and what it
 * passes on to the battle. The battle here only records its calls, so a test can tell a taken turn
 * from a refused press. An accepted press spends one use and passes the turn on, and a refused one
 * must do neither.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/ActivationWorld.h"

namespace qb::test {
namespace {

using ::testing::ElementsAre;
using Defs::EFFECTS;

TEST(SkillActivationManagerTest, AUsableSkillSpendsOneUseAndTakesTheTurnWithItsSlotPlusOne) {
    ActivationWorld w;
    w.StartBattle();
    w.GiveSkill(0);
    // The second skill starts with 10 uses, so one press leaves 9. Slots count from 0, but the
    // battle receives slot + 1, so slot 1 arrives as 2.
    const auto second = w.GiveSkill(1);
    EXPECT_TRUE(w.skillManager.ActivateSkill(1));
    EXPECT_EQ(second->GetTimesOfUse(), 9);
    EXPECT_THAT(w.battle.calls, ElementsAre("UpdateTurn 2"));
}

TEST(SkillActivationManagerTest, ThePressIsRefusedWhenThePlayerCannotActIsSilencedOrTheSlotHasNoUseLeft) {
    // The setups capture nothing, so they convert to plain function pointers and can be run on a
    // fresh world for each case.
    struct Case { const char* name; void (*setUp)(ActivationWorld&); int32_t slot; };
    for (const Case& c : {
             Case{"paralysed", [](ActivationWorld& w) {
                      w.player().AddSkillEffect(Effect(EFFECTS::paralyze, 0, 2));
                      w.player().CheckSkillEffects();
                  }, 0},
             Case{"stunned", [](ActivationWorld& w) {
                      w.player().AddSkillEffect(Effect(EFFECTS::Stun, 0, 2));
                      w.player().CheckSkillEffects();
                  }, 0},
             Case{"silenced", [](ActivationWorld& w) { w.player().AddSkillEffect(Effect(EFFECTS::silence, 0, 2)); }, 0},
             Case{"no use left", [](ActivationWorld& w) {
                      for (int32_t i = 0; i < 3; ++i) w.player().GetSkill(0)->CountTimesOfUse();
                  }, 0},
             Case{"empty slot", [](ActivationWorld&) {}, 1}}) {
        SCOPED_TRACE(c.name);
        ActivationWorld w;
        w.StartBattle();
        w.GiveSkill(0);
        // The setup comes after GiveSkill because one case uses up the skill in slot 0.
        c.setUp(w);
        // The count is taken after the setup, which may itself have spent uses; only a change made
        // by the press should fail the test.
        const int32_t before = w.player().GetSkill(0)->GetTimesOfUse();
        EXPECT_FALSE(w.skillManager.ActivateSkill(c.slot));
        EXPECT_EQ(w.player().GetSkill(0)->GetTimesOfUse(), before);
        EXPECT_TRUE(w.battle.calls.empty());
    }
}

TEST(SkillActivationManagerTest, FetchDataFindsTheSkillRecordByIdentifier) {
    ActivationWorld w;
    ASSERT_NE(w.skillManager.FetchData(3), nullptr);
    EXPECT_EQ(w.skillManager.FetchData(3)->TimesOfUse, 24);
    // An identifier without a record gives null instead of throwing, so callers have to check the
    // result.
    EXPECT_EQ(w.skillManager.FetchData(4), nullptr);
}

}  // namespace
}  // namespace qb::test
