/*
 * Runs the reward flow from a won fight, a treasure or a beaten boss to the return to walking,
 * which w.moves counts. RewardStart shows one list at a time in rewardUI; taking an object or
 * skipping moves on, and the last list closes the flow. When the chosen kind has no free slot, the
 * flow waits under the overlay with the slot group in discard mode until a slot is picked or the
 * overlay is touched. A fight's scripted draws go in the order gold, item or skill, rank shift,
 * pick.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/EconomyWorld.h"

namespace qb::test {
namespace {

using ::testing::ElementsAre;
using ButtonType = IChoiceButton::ButtonType;
using UIMode = IChoiceButton::UIMode;
using Defs::ENEMY_STATUS_CHANGE_TYPE;
using Defs::RARITY;

// The cast is to a reference, so an object that is not a StatusChange throws std::bad_cast instead
// of passing as an empty gain.
StatusData Growth(const std::shared_ptr<PlayerObj>& obj) { return dynamic_cast<const StatusChange&>(*obj).statusData; }

TEST(RewardManagerTest, AWonFightPaysTheGoldAtOnceThenOffersTheGrowthListAndTheItemOrSkill) {
    EconomyWorld w;
    const auto enemy = w.MakeEnemy(1, RARITY::Common, ENEMY_STATUS_CHANGE_TYPE::Balanced, 1);
    // gold R(1, 10); a skill (R > 20); its rank stays; the first of the four rank-1 skills
    w.random.Push({7, 50, 50, 0});
    w.rewards.RewardStart(enemy);

    // The purse starts at 100, and the drawn 7 is in it before any button is pressed.
    EXPECT_EQ(w.player().GetMoney(), 107);
    EXPECT_THAT(w.statistics.earned, ElementsAre(7));
    EXPECT_EQ(w.random.History().at(0).a, 1);
    EXPECT_EQ(w.random.History().at(0).b, 10);
    ASSERT_EQ(w.rewardUI.GetButtons().size(), 3u);
    EXPECT_EQ(Growth(w.rewardUI.GetButtons()[0]), StatusData(10, 0, 0, 0));
    EXPECT_EQ(Growth(w.rewardUI.GetButtons()[2]), StatusData(0, 0, 0, 2));
    // The growth list on show is no longer counted here, so the one list left is the skill's.
    ASSERT_EQ(w.rewards.GetRewardLists().size(), 1u);
    EXPECT_EQ(w.rewards.GetRewardLists().front().at(0)->GetName(Defs::LANGUAGE::en), "skill0");
    EXPECT_THAT(w.cues.calls, ElementsAre("TipsCheckReward", "PlayFanfare"));
    EXPECT_EQ(w.random.Remaining(), 0u);
}

TEST(RewardManagerTest, TheRogueRelicRaisesTheGoldByTenPoints) {
    EconomyWorld w;
    w.objManager.Add(w.NewRelic(Defs::RELICS::rogue));
    w.random.Push({15, 0, 50, 0});  // rank 2: gold R(1, 20); an item of rank 2, none there, so rank 1
    w.rewards.RewardStart(w.MakeEnemy(2, RARITY::Common, ENEMY_STATUS_CHANGE_TYPE::Balanced, 2));
    // A tenth on top of 15 makes 16.5, and the half is dropped: 100 + 16 = 116.
    EXPECT_EQ(w.player().GetMoney(), 116);
}

TEST(RewardManagerTest, SkippingTheGrowthListKeepsTheGoldAndStillShowsTheItemOrSkillSkippingBothReturnsToWalking) {
    EconomyWorld w;
    w.random.Push({9, 0, 50, 0});
    w.rewards.RewardStart(w.MakeEnemy(1, RARITY::Common, ENEMY_STATUS_CHANGE_TYPE::Balanced, 1));
    ASSERT_TRUE(w.rewardUI.Skip());
    EXPECT_EQ(w.player().GetMoney(), 109);
    ASSERT_EQ(w.rewardUI.GetButtons().size(), 1u);
    EXPECT_EQ(w.rewardUI.GetButtons()[0]->GetName(Defs::LANGUAGE::en), "item1");
    // A list is still open, so the first skip must not count as a return to walking.
    EXPECT_EQ(w.moves.count, 0);
    ASSERT_TRUE(w.rewardUI.Skip());
    EXPECT_FALSE(w.rewardUI.IsEntered());
    EXPECT_FALSE(w.rewards.IsOpen());
    EXPECT_EQ(w.moves.count, 1);
    EXPECT_FALSE(w.player().GetItem(0)->IsValid());
}

TEST(RewardManagerTest, TakingAGrowthOptionAppliesItAndMovesOnToTheNextList) {
    EconomyWorld w;
    w.random.Push({1, 50, 50, 30});  // the fourth skill
    w.rewards.RewardStart(w.MakeEnemy(1, RARITY::Common, ENEMY_STATUS_CHANGE_TYPE::Balanced, 1));
    // Button 1 is the attack gain of 3; the Choose(0) further down acts on the skill list that has
    // taken its place.
    ASSERT_TRUE(w.rewardUI.Choose(1));
    EXPECT_EQ(w.player().GetBasicAtk(), Defs::PLAYER_ATK_START + 3);
    ASSERT_TRUE(w.rewardUI.Choose(0));
    EXPECT_EQ(w.player().GetSkill(0)->GetName(Defs::LANGUAGE::en), "skill3");
    EXPECT_EQ(w.moves.count, 1);
    EXPECT_EQ(w.rewardUI.GetShownCount(), 2);
}

TEST(RewardManagerTest, AFullKindWaitsForTheObjectToGiveUpWithItsGuideText) {
    struct Case { ButtonType type; const char* guide; };
    for (const Case c : {Case{ButtonType::Item, "Choose an item to discard"},
                         {ButtonType::Skill, "Choose a skill to discard"},
                         {ButtonType::Equip, "Choose an equipment to discard"}}) {
        SCOPED_TRACE(c.guide);
        EconomyWorld w;
        std::shared_ptr<PlayerObj> offered;
        // Fills only the kind under test: four skills, or as many items or equipment as their
        // constants allow. If a limit rose above 4, a slot would stay free and no overlay would
        // open.
        for (int32_t i = 0; i < 4; ++i) {
            if (c.type == ButtonType::Item && i < Defs::PLAYER_ITEM_MAX) w.objManager.Add(w.NewItem(1));
            if (c.type == ButtonType::Equip && i < Defs::PLAYER_EQUIP_MAX) w.objManager.Add(w.NewEquip(0));
            if (c.type == ButtonType::Skill) w.objManager.Add(w.NewSkill(0));
        }
        offered = c.type == ButtonType::Item ? std::shared_ptr<PlayerObj>(w.NewItem(2))
                  : c.type == ButtonType::Skill ? std::shared_ptr<PlayerObj>(w.NewSkill(2))
                                                : std::shared_ptr<PlayerObj>(w.NewEquip(2));
        w.rewards.RewardStart(std::vector<std::shared_ptr<PlayerObj>>{offered});
        ASSERT_TRUE(w.rewardUI.Choose(0));

        EXPECT_TRUE(w.overlay.IsActive());
        EXPECT_EQ(w.overlay.GetGuideText(), c.guide);
        EXPECT_TRUE(w.rewards.IsReplacing());
        EXPECT_EQ(w.group(c.type).GetMode(), UIMode::discard);
        EXPECT_EQ(w.group(c.type).GetNewObj(), offered);
        EXPECT_FALSE(w.rewardUI.Choose(0)) << "the overlay covers the window";
        EXPECT_FALSE(w.rewardUI.Skip());
    }
}

TEST(RewardManagerTest, TheGuideIsFetchedInTheLanguageOfTheMoment) {
    EconomyWorld w;
    // Set after the world is built, so a guide text stored in English at construction would fail
    // here.
    w.language.Set(Defs::LANGUAGE::jp);
    w.objManager.Add(w.NewItem(1));
    w.objManager.Add(w.NewItem(1));
    w.rewards.RewardStart(std::vector<std::shared_ptr<PlayerObj>>{w.NewItem(2)});
    ASSERT_TRUE(w.rewardUI.Choose(0));
    EXPECT_EQ(w.overlay.GetGuideText(), "代わりに捨てるアイテムを選択して下さい");
}

TEST(RewardManagerTest, TouchingTheOverlayReturnsToTheSameListWithNothingTaken) {
    EconomyWorld w;
    const auto a = w.NewItem(1), b = w.NewItem(1);
    w.objManager.Add(a);
    w.objManager.Add(b);
    const auto offered = w.NewItem(3);
    w.rewards.RewardStart(std::vector<std::shared_ptr<PlayerObj>>{w.NewGrowth(1, 0, 0), offered});
    ASSERT_TRUE(w.rewardUI.Choose(1));
    ASSERT_TRUE(w.overlay.Touch());

    EXPECT_FALSE(w.overlay.IsActive());
    EXPECT_FALSE(w.rewards.IsReplacing());
    EXPECT_EQ(w.group(ButtonType::Item).GetMode(), UIMode::use);
    // Pointers are compared, so the very item that was offered must be back, beside the growth
    // option.
    EXPECT_THAT(w.rewardUI.GetButtons(), ElementsAre(::testing::_, offered));
    EXPECT_EQ(w.player().GetItem(0), a);
    EXPECT_EQ(w.player().GetItem(1), b);
    EXPECT_EQ(w.moves.count, 0);

    ASSERT_TRUE(w.rewardUI.Choose(0));  // another object of the same list may be taken
    EXPECT_EQ(w.player().GetHPMax(), Defs::PLAYER_HP_START + 1);
    EXPECT_EQ(w.moves.count, 1);
}

TEST(RewardManagerTest, PickingTheSlotToGiveUpReplacesItAndMovesOn) {
    EconomyWorld w;
    const auto a = w.NewSkill(0);
    for (int32_t i = 0; i < 3; ++i) w.objManager.Add(w.NewSkill(1));
    // Added last, so it lands in slot 3, the one picked below.
    w.objManager.Add(a);
    const auto offered = w.NewSkill(2);
    w.rewards.RewardStart(std::vector<std::shared_ptr<PlayerObj>>{offered});
    ASSERT_TRUE(w.rewardUI.Choose(0));
    // The offered skill was the only list, so this one pick also drops the overlay, restores use
    // mode and ends the flow.
    ASSERT_TRUE(w.group(ButtonType::Skill).Pick(3));

    EXPECT_EQ(w.player().GetSkill(3), offered);
    EXPECT_FALSE(w.overlay.IsActive());
    EXPECT_EQ(w.group(ButtonType::Skill).GetMode(), UIMode::use);
    EXPECT_FALSE(w.rewards.IsOpen());
    EXPECT_EQ(w.moves.count, 1);
    EXPECT_FALSE(w.group(ButtonType::Skill).Pick(0)) << "back in use mode outside a battle, a skill is not usable";
}

TEST(RewardManagerTest, ATreasureWithARelicRunsTheRelicTipAndTheRelicNeedsNoRoom) {
    EconomyWorld w;
    const auto relic = w.NewRelic(Defs::RELICS::attackUp);
    w.rewards.RewardStart(std::vector<std::shared_ptr<PlayerObj>>{w.NewEquip(0), relic});
    // One relic among other objects is enough for the tip, which comes before the fanfare.
    EXPECT_THAT(w.cues.calls, ElementsAre("TipsCheckRelic", "PlayFanfare"));
    ASSERT_TRUE(w.rewardUI.Choose(1));
    ASSERT_EQ(w.player().GetCharacterRelics().size(), 1u);
    EXPECT_EQ(w.player().GetCharacterRelics()[0], relic);
    EXPECT_EQ(w.moves.count, 1);

    // A fresh world is needed because cues.calls still holds the first treasure's cues.
    EconomyWorld plain;
    plain.rewards.RewardStart(std::vector<std::shared_ptr<PlayerObj>>{plain.NewEquip(0)});
    EXPECT_THAT(plain.cues.calls, ElementsAre("PlayFanfare"));
}

TEST(RewardManagerTest, DefeatBossReturnsToWalkingWithoutShowingAnything) {
    EconomyWorld w;
    // No draw is scripted, as neither gold nor a list follows a boss on this path.
    w.rewards.DefeatBoss();
    EXPECT_EQ(w.rewardUI.GetShownCount(), 0);
    EXPECT_EQ(w.moves.count, 1);
    EXPECT_TRUE(w.cues.calls.empty());
    EXPECT_EQ(w.player().GetMoney(), Player::START_MONEY);
}

TEST(RewardManagerTest, AnObjectThatIsNotOfferedNowCannotBeTaken) {
    EconomyWorld w;
    const auto first = w.NewGrowth(0, 1, 0), second = w.NewGrowth(0, 0, 1);
    w.rewards.RewardStart(std::vector<std::shared_ptr<PlayerObj>>{first});
    // OnChoice is called directly, past the buttons, so the manager itself has to refuse the
    // object; otherwise maximum HP would rise by 50.
    w.rewards.OnChoice(w.NewGrowth(50, 0, 0));
    EXPECT_EQ(w.player().GetHPMax(), Defs::PLAYER_HP_START);
    EXPECT_TRUE(w.rewards.IsOpen());
    w.rewards.OnChoice(first);
    w.rewards.OnChoice(first);  // the flow has ended: a second press takes nothing more
    // Had the second press counted, attack would be up by 2.
    EXPECT_EQ(w.player().GetBasicAtk(), Defs::PLAYER_ATK_START + 1);
    EXPECT_EQ(w.moves.count, 1);
}

TEST(RewardManagerTest, AnEmptyListCanOnlyBeSkipped) {
    EconomyWorld w;
    w.rewards.RewardStart(std::vector<std::shared_ptr<PlayerObj>>{});
    EXPECT_TRUE(w.rewardUI.IsEntered());
    // The window opens with nothing to take, and an index past the end is refused with false, so
    // the flow stays open until Skip.
    EXPECT_FALSE(w.rewardUI.Choose(0));
    EXPECT_TRUE(w.rewardUI.Skip());
    EXPECT_EQ(w.moves.count, 1);
}

}  // namespace
}  // namespace qb::test
