#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/IActivationBattle.h"
#include "battle/ItemActivationManager.h"
#include "battle/SkillActivationManager.h"
#include "economy/EconomyWorld.h"

namespace qb::test {
namespace {

using ::testing::ElementsAre;
using ButtonType = IChoiceButton::ButtonType;

// No battle runs: the controller has no enemy and records what it is asked.
struct NoBattle final : IActivationBattle {
    std::shared_ptr<Enemy> none;
    std::vector<std::string> calls;
    const std::shared_ptr<Enemy>& GetEnemy() const override { return none; }
    void CallItemAnime(Defs::BATTLE_MOTION motion, bool) override { calls.push_back(std::string(Defs::ToString(motion))); }
    void RefleshData() override { calls.push_back("RefleshData"); }
    void UpdateTurn(int32_t key) override { calls.push_back("UpdateTurn " + std::to_string(key)); }
};

struct UseWorld : EconomyWorld {
    NoBattle battle;
    ItemActivationManager itemManager{{playerManager, battle, random, objManager, items, maniac, nullptr}};
    SkillActivationManager skillManager{playerManager, battle, skills};
    int32_t shown = 0;
    UseWorld() {
        buttons.GetLinks().itemActivation = &itemManager;
        buttons.GetLinks().skillActivation = &skillManager;
        buttons.GetLinks().afterUse = [this] { ++shown; };
        items.ItemParameterList[0].EffectType = 1;  // a potion of 10
        items.ItemParameterList[0].EffectValue1 = 10;
    }
};

TEST(ChoiceButtonGroupsTest, InUseModeAnItemIsUsedWhenTheGateAllowsItAndConsumed) {
    UseWorld w;
    w.objManager.Add(w.NewItem(1));
    w.player().characterStatus.SetHP(5);
    auto& items = w.group(ButtonType::Item);
    EXPECT_FALSE(items.IsUsable(0));
    EXPECT_FALSE(items.Pick(0));
    w.gate.items = true;
    ASSERT_TRUE(items.Pick(0));
    EXPECT_EQ(w.player().GetHP(), 15);
    EXPECT_FALSE(w.player().GetItem(0)->IsValid());
    EXPECT_THAT(w.battle.calls, ElementsAre("heal"));
    EXPECT_EQ(w.shown, 1);
}

TEST(ChoiceButtonGroupsTest, InUseModeASkillTakesTheTurnAndEquipmentDoesNothing) {
    UseWorld w;
    const auto skill = w.NewSkill(0);
    w.objManager.Add(skill);
    w.objManager.Add(w.NewEquip(0));
    w.gate.skills = true;
    ASSERT_TRUE(w.group(ButtonType::Skill).Pick(0));
    EXPECT_EQ(skill->GetTimesOfUse(), 2);
    EXPECT_THAT(w.battle.calls, ElementsAre("UpdateTurn 1"));
    EXPECT_FALSE(w.group(ButtonType::Equip).IsUsable(0));
    EXPECT_FALSE(w.group(ButtonType::Equip).Pick(0));
}

TEST(ChoiceButtonGroupsTest, TheModeDecidesWhatAPickDoesEvenOnAnItemThatCouldBeUsed) {
    UseWorld w;
    w.objManager.Add(w.NewItem(1));  // sells for 2
    w.gate.items = true;
    w.shop.ShopStart({});
    ASSERT_TRUE(w.shopWindow.PressSell());
    ASSERT_TRUE(w.group(ButtonType::Item).Pick(0));
    EXPECT_EQ(w.player().GetMoney(), 102);
    EXPECT_EQ(w.player().GetHP(), Defs::PLAYER_HP_START);
    EXPECT_TRUE(w.battle.calls.empty());
}

TEST(ChoiceButtonGroupsTest, EveryButtonOfAGroupWaitingForAnExchangeOrADiscardIsUsable) {
    UseWorld w;
    for (const auto type : {ButtonType::Equip, ButtonType::Item, ButtonType::Skill}) {
        SCOPED_TRACE(static_cast<int32_t>(type));
        auto& group = w.group(type);
        group.SetNewObjFromReward(w.NewEquip(0));
        for (int32_t n = 0; n < group.SlotCount(); ++n) EXPECT_TRUE(group.IsUsable(n));
        EXPECT_FALSE(group.IsUsable(group.SlotCount()));
        group.SetNewObjFromShop(w.NewEquip(0));
        EXPECT_TRUE(group.IsUsable(0));
        group.SetSellModeFromShop();
        EXPECT_FALSE(group.IsUsable(0)) << "an empty slot has nothing to sell";
        group.ClearMode();
        EXPECT_FALSE(group.IsUsable(0));
    }
}

}  // namespace
}  // namespace qb::test
