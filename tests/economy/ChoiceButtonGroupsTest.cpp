/*
 * Exercises the three slot button groups on a live player: what a pick does in use, sell, exchange
 * and skill heal mode, and when a button refuses. A typical test fills slots through objManager,
 * sets the gate or switches a mode, presses, then reads the player, the recorded battle calls or
 * the balloon. A group keeps its mode until it is switched or cleared, so the order of switches
 * within a test matters. Buttons are addressed by group and slot or by one flat index.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/IActivationBattle.h"
#include "battle/ItemActivationManager.h"
#include "battle/SkillActivationManager.h"
#include "economy/EconomyWorld.h"
#include "text/InstructionBalloonManager.h"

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

// The effects asked for, in order.
struct RecordingSounds final : ISoundEffectComponent {
    void PlaySE(SE se) override { played.push_back(se); }
    void PlaySE(Defs::BATTLE_MOTION) override {}
    std::vector<SE> played;
};

// An EconomyWorld whose buttons can really use things, through two activation managers that report
// to the recording battle. The battle is declared ahead of the managers because they receive it
// while being constructed.
struct UseWorld : EconomyWorld {
    NoBattle battle;
    RecordingSounds sounds;
    ItemActivationManager itemManager{{playerManager, battle, random, objManager, items, maniac, nullptr}};
    SkillActivationManager skillManager{playerManager, battle, skills};
    int32_t shown = 0;
    UseWorld() {
        buttons.GetLinks().itemActivation = &itemManager;
        buttons.GetLinks().skillActivation = &skillManager;
        // Counts finished uses; a refused pick must leave it alone.
        buttons.GetLinks().afterUse = [this] { ++shown; };
        // Position 0 holds the record with ID 1, so NewItem(1) makes this potion.
        items.ItemParameterList[0].EffectType = 1;  // a potion of 10
        items.ItemParameterList[0].EffectValue1 = 10;
    }
};

// The same slot is tried twice. With the gate closed the pick returns false and costs nothing;
// once items are allowed it heals 5 + 10 = 15 and empties the slot.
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
    // The full list is compared: using an item plays its motion but asks for no UpdateTurn.
    EXPECT_THAT(w.battle.calls, ElementsAre("heal"));
    EXPECT_EQ(w.shown, 1);
}

TEST(ChoiceButtonGroupsTest, InUseModeASkillTakesTheTurnAndEquipmentDoesNothing) {
    UseWorld w;
    // The pointer is kept because the slot shares this object, so its counter can be read after
    // the pick: 3 uses less 1 is 2.
    const auto skill = w.NewSkill(0);
    w.objManager.Add(skill);
    w.objManager.Add(w.NewEquip(0));
    w.gate.skills = true;
    ASSERT_TRUE(w.group(ButtonType::Skill).Pick(0));
    EXPECT_EQ(skill->GetTimesOfUse(), 2);
    EXPECT_THAT(w.battle.calls, ElementsAre("UpdateTurn 1"));
    // The gate has no question for equipment, and allowing skills does not make it usable.
    EXPECT_FALSE(w.group(ButtonType::Equip).IsUsable(0));
    EXPECT_FALSE(w.group(ButtonType::Equip).Pick(0));
}

TEST(ChoiceButtonGroupsTest, TheModeDecidesWhatAPickDoesEvenOnAnItemThatCouldBeUsed) {
    UseWorld w;
    w.objManager.Add(w.NewItem(1));  // sells for 2
    // The gate is open so that the item could be used; only the mode can then explain that it is
    // sold, 100 gold becoming 102.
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
        // Equipment is offered to each group, the item and skill ones too: being usable while an
        // exchange waits depends on the mode, not on the kind of the new object or on what the
        // slot holds.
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

// A rest's thinking choice as the event manager answers it: the picked skill recovers, or is refused.
struct RecordingHealListener final : ISkillHealListener {
    explicit RecordingHealListener(ChoiceButtonGroups& g) : groups(g) {}
    bool OnSkillHealPicked(int32_t slot) override {
        picked.push_back(slot);
        groups.EndSkillHeal();
        return true;
    }
    void OnSkillHealCancelled() override {
        ++cancelled;
        groups.EndSkillHeal();
    }
    ChoiceButtonGroups& groups;
    std::vector<int32_t> picked;
    int32_t cancelled = 0;
};

// Slot 0 holds a skill at 2 of 3 uses, slot 1 one at 3 of 3 and slot 2 nothing, so each reason for
// a refusal has its own slot.
TEST(ChoiceButtonGroupsTest, InSkillHealModeOnlyASkillWithUsesToRecoverIsUsableAndAPickEndsTheMode) {
    UseWorld w;
    const auto spent = w.NewSkill(0);
    spent->CountTimesOfUse();
    w.objManager.Add(spent);
    w.objManager.Add(w.NewSkill(0));  // every use left
    w.objManager.Add(w.NewItem(1));
    RecordingHealListener listener{w.buttons};
    w.buttons.BeginSkillHeal("pick a skill", listener);
    auto& skills = w.group(ButtonType::Skill);
    EXPECT_EQ(skills.GetMode(), IChoiceButton::UIMode::skill_pp_heal);
    EXPECT_EQ(skills.GetPressSound(), ISoundEffectComponent::SE::heal);
    EXPECT_EQ(w.buttons.SkillHealGuide(), "pick a skill");
    EXPECT_TRUE(skills.IsUsable(0));
    EXPECT_FALSE(skills.IsUsable(1)) << "already at its maximum";
    EXPECT_FALSE(skills.IsUsable(2)) << "an empty slot";
    EXPECT_FALSE(w.group(ButtonType::Item).IsUsable(0)) << "only the skill group takes the mode";
    // The refused pick must neither reach the listener nor end the mode: picked later holds just
    // slot 0, and the Press that follows still finds the mode on.
    EXPECT_FALSE(skills.Pick(1));
    ASSERT_TRUE(w.buttons.Press(ChoiceButtonGroups::IndexOf(ButtonType::Skill, 0)));
    EXPECT_THAT(listener.picked, ElementsAre(0));
    EXPECT_EQ(skills.GetMode(), IChoiceButton::UIMode::use);
    EXPECT_FALSE(w.buttons.IsSkillHealActive());
    EXPECT_FALSE(w.buttons.CancelSkillHeal()) << "nothing is up any more";
}

// No skill is held here, so the mode can be entered and cancelled with empty slots too.
TEST(ChoiceButtonGroupsTest, TouchingTheOverlayOfTheSkillHealReturnsTheSkillsToUse) {
    UseWorld w;
    RecordingHealListener listener{w.buttons};
    w.buttons.BeginSkillHeal("pick a skill", listener);
    ASSERT_TRUE(w.buttons.CancelSkillHeal());
    EXPECT_EQ(listener.cancelled, 1);
    EXPECT_EQ(w.group(ButtonType::Skill).GetMode(), IChoiceButton::UIMode::use);
}

TEST(ChoiceButtonGroupsTest, EachModeSwitchSetsThePressSoundOfItsGroup) {
    using SE = ISoundEffectComponent::SE;
    UseWorld w;
    auto& group = w.group(ButtonType::Item);
    EXPECT_EQ(group.GetPressSound(), SE::none);
    // The switches run one after another on the same group with no clearing in between. The shop's
    // none after the reward's select therefore shows that a switch overwrites the old sound.
    const std::pair<std::function<void()>, SE> switches[] = {
        {[&] { group.SetNewObjFromReward(w.NewItem(1)); }, SE::select},
        {[&] { group.SetNewObjFromShop(w.NewItem(1)); }, SE::none},
        {[&] { group.SetSellModeFromShop(); }, SE::purchase},
        {[&] { group.SetSkillHealMode(); }, SE::heal},
        {[&] { group.ClearMode(); }, SE::none},
    };
    for (const auto& [set, sound] : switches) {
        set();
        EXPECT_EQ(group.GetPressSound(), sound) << static_cast<int32_t>(group.GetMode());
        EXPECT_EQ(w.buttons.PressSound(ChoiceButtonGroups::IndexOf(ButtonType::Item, 0)), sound);
    }
}

// Two equipment, two item and four skill slots lie in a row, so index 7 is the 4 buttons before
// the skills plus slot 3. IndexOf must undo SlotAt, hence the check in both directions.
TEST(ChoiceButtonGroupsTest, TheEightButtonsMapToTheirGroupsAndSlots) {
    using Slot = ChoiceButtonGroups::Slot;
    const std::pair<int32_t, Slot> table[] = {{0, {ButtonType::Equip, 0}}, {1, {ButtonType::Equip, 1}},
                                              {2, {ButtonType::Item, 0}},  {3, {ButtonType::Item, 1}},
                                              {4, {ButtonType::Skill, 0}}, {7, {ButtonType::Skill, 3}}};
    for (const auto& [index, slot] : table) {
        EXPECT_EQ(ChoiceButtonGroups::SlotAt(index).type, slot.type) << index;
        EXPECT_EQ(ChoiceButtonGroups::SlotAt(index).n, slot.n) << index;
        EXPECT_EQ(ChoiceButtonGroups::IndexOf(slot.type, slot.n), index);
    }
}

// The balloon a long press opens: the confirm button's word by mode, enabled exactly when the button
// is usable; equipment in use mode only explains itself.
TEST(ChoiceButtonGroupsTest, ALongPressOpensTheBalloonWithTheConfirmOfTheMode) {
    UseWorld w;
    InstructionBalloonManager balloon{{w.textStore.InstructionBalloonTable(), w.language, w.sounds}};
    ChoiceButtonGroups::Links& links = w.buttons.GetLinks();
    links.balloon = &balloon;
    links.texts = &w.texts;
    links.language = &w.language;
    links.sounds = &w.sounds;
    w.objManager.Add(w.NewEquip(0));
    w.objManager.Add(w.NewItem(1));
    // Flat indexes: 2 and 3 are the two item slots, of which only the first is filled below.
    constexpr int32_t EQUIP = 0, ITEM = 2, EMPTY_ITEM = 3;

    EXPECT_EQ(w.buttons.LongPress(EMPTY_ITEM), std::nullopt);
    EXPECT_FALSE(balloon.IsShown()) << "an empty slot opens nothing";
    EXPECT_THAT(w.sounds.played, ElementsAre(ISoundEffectComponent::SE::long_push));

    struct Case {
        std::function<void()> mode;
        int32_t index;
        std::string label;
        bool enabled;
    };
    auto& items = w.group(ButtonType::Item);
    // The rows share one world and run in this order, so a mode or gate set by one lasts until a
    // later one changes it. The fourth shuts the gate that the third opened, which shows that an
    // exchange does not need it. The first is enabled though equipment is unusable in use mode,
    // because its confirm merely closes the balloon.
    const Case cases[] = {
        {[] {}, EQUIP, "Confirm", true},
        {[] {}, ITEM, "Use", false},
        {[&] { w.gate.items = true; }, ITEM, "Use", true},
        {[&] { w.gate.items = false, items.SetNewObjFromReward(w.NewItem(1)); }, ITEM, "Discard", true},
        {[&] { items.SetNewObjFromShop(w.NewItem(1)); }, ITEM, "Sell", true},
        {[&] { items.SetSellModeFromShop(); }, ITEM, "Sell", true},
        {[&] { items.SetSkillHealMode(); }, ITEM, "Heal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.mode();
        const auto shown = w.buttons.LongPress(c.index);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->confirmLabel, c.label);
        EXPECT_EQ(shown->confirmEnabled, c.enabled);
        EXPECT_FALSE(shown->instruction.empty());
        EXPECT_TRUE(balloon.IsShown());
        EXPECT_EQ(balloon.ButtonYesText(), c.label);
        EXPECT_EQ(balloon.IsButtonYesInteractable(), c.enabled);
    }
}

TEST(ChoiceButtonGroupsTest, TheBalloonsConfirmPressesTheLongPressedButtonAndEquipmentOnlyCloses) {
    UseWorld w;
    InstructionBalloonManager balloon{{w.textStore.InstructionBalloonTable(), w.language, w.sounds}};
    w.buttons.GetLinks().balloon = &balloon;
    w.objManager.Add(w.NewEquip(0));
    w.objManager.Add(w.NewItem(1));
    w.player().characterStatus.SetHP(5);

    ASSERT_TRUE(w.buttons.LongPress(0));
    balloon.OnPushYes();
    EXPECT_FALSE(balloon.IsShown());
    EXPECT_TRUE(w.player().GetEquip(0)->IsValid());

    // The gate opens before the long press, as the item's confirm is enabled only while its button
    // is usable.
    w.gate.items = true;
    ASSERT_TRUE(w.buttons.LongPress(2));
    balloon.OnPushYes();
    EXPECT_FALSE(balloon.IsShown());
    EXPECT_EQ(w.player().GetHP(), 15);
    EXPECT_FALSE(w.player().GetItem(0)->IsValid());
    EXPECT_FALSE(w.buttons.ConfirmLongPress()) << "the press was taken";
}

}  // namespace
}  // namespace qb::test
