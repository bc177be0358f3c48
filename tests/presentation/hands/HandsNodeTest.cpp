// The hands' nodes with the rules' numbers: the shop's grid, a good made affordable by a sale, the
// Buy balloon of an unaffordable good, a tap and a hold on a skill, selling both items in a row, and
// the relic bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/HeadlessChoiceButtons.h"
#include "presentation/Theme.h"
#include "HandsTestSupport.h"

namespace qb::presentation::test {
namespace {

using ButtonType = IChoiceButton::ButtonType;

// The tests change the rules' side through the fixture (money, bag, shop, reward, rest), then let
// Settle or Frames bring the drawn nodes up to date before they read them. A change made without a
// frame after it is not yet to be seen in a node.
class HandsNodeTest : public HandsFixture {
protected:
    void SetUp() override { Start(11); }

    // Places come in the order of Goods(), so ElementsAre on the result checks which good stands
    // where and not just the set of places.
    std::vector<ui::Vec2> GoodPlaces() {
        std::vector<ui::Vec2> places;
        for (ShopButton* b : Hands().Shop().Goods()) places.push_back(b->position);
        return places;
    }
};

// Exact float equality is enough here, since the expected places are whole numbers that a float
// holds without rounding.
MATCHER_P2(At, x, y, "") { return arg.x == static_cast<float>(x) && arg.y == static_cast<float>(y); }

TEST_F(HandsNodeTest, FourGoodsFillARowOfThreeAndStartASecond) {
    OpenShop({MakeItem(0), MakeItem(1), MakeSkill(1), MakeEquip(0)});
    ASSERT_TRUE(Hands().Shop().IsOpen());
    // Columns stand 190 apart (-253, -63, 127) and rows 158 apart (-242, -84). Good 3 is the first
    // of the second row, so it returns to x = -253.
    EXPECT_THAT(GoodPlaces(), ::testing::ElementsAre(At(-253, -242), At(-63, -242), At(127, -242), At(-253, -84)));
}

TEST_F(HandsNodeTest, SixGoodsMakeTwoFullRows) {
    OpenShop({MakeItem(0), MakeItem(1), MakeSkill(1), MakeEquip(0), MakeEquip(2), MakeSkill(2)});
    EXPECT_THAT(GoodPlaces(), ::testing::ElementsAre(At(-253, -242), At(-63, -242), At(127, -242), At(-253, -84), At(-63, -84),
                                                     At(127, -84)));
}

// A single row lies halfway between the two rows of a fuller shop: (-242 + -84) / 2 = -163. Its
// middle stays at x = -63, so two goods stand 95 to either side of it, at -158 and 32.
TEST_F(HandsNodeTest, OneToThreeGoodsSitInOneRowAroundTheSameMiddle) {
    struct Case {
        int32_t n;
        std::vector<float> xs;
        float y;
    };
    for (const Case& c : {Case{1, {-63}, -163}, Case{2, {-158, 32}, -163}, Case{3, {-253, -63, 127}, -163}}) {
        for (int32_t i = 0; i < c.n; ++i) {
            // GoodPosition is static and works from the index and the number of goods alone, so no
            // shop has to be open for this test.
            const ui::Vec2 p = ShopWindowUI::GoodPosition(i, c.n);
            EXPECT_EQ(p.x, c.xs[static_cast<size_t>(i)]) << c.n << " goods, good " << i;
            EXPECT_EQ(p.y, c.y) << c.n << " goods, good " << i;
        }
    }
}

// The drawn shop reads the rules' shop window only on a frame after it changed (or the money did):
// frames in between leave the window as it was made.
TEST_F(HandsNodeTest, TheShopIsReadAgainOnlyWhenTheRulesShopOrTheMoneyChanged) {
    OpenShop({MakeEquip(5), MakeItem(0)});
    const int32_t price = Main().screens.Shop().GetGoods()[0].price;
    // Money equal to the price is just enough: the good keeps its buy action here and loses it
    // further down with one gold less.
    SetMoney(price);
    session->Settle();
    Frames(1);
    // The reference is held over the later reading of the shop, so the test relies on the window
    // updating its buttons in place instead of making new ones.
    ShopButton& good = *Hands().Shop().Goods()[0];
    ASSERT_EQ(good.actionId, "buy:0");
    // The counter is only compared for equal or different, so by how much a change raises it does
    // not matter.
    const uint64_t changes = Main().screens.Shop().Changes();
    good.actionId = "marked";  // a frame that read the shop again would put its action back
    Frames(3);
    EXPECT_EQ(Main().screens.Shop().Changes(), changes);
    EXPECT_EQ(good.actionId, "marked");
    // Looking at buyability again without a change is no change either.
    session->Settle();
    Frames(1);
    EXPECT_EQ(Main().screens.Shop().Changes(), changes);
    EXPECT_EQ(good.actionId, "marked");
    // The money changed: read again, and the good can no longer be bought.
    SetMoney(price - 1);
    session->Settle();
    // The rules count the change while the session settles, before a frame is drawn. The button
    // follows in the frame after that, which is why its checks come below Frames(1).
    EXPECT_NE(Main().screens.Shop().Changes(), changes);
    Frames(1);
    EXPECT_EQ(good.actionId, "");
    EXPECT_EQ(good.opacity, 0.5f);
}

TEST_F(HandsNodeTest, AGoodMadeAffordableByASaleIsOpaqueInTheNextFrameWithItsPriceUnchanged) {
    OpenShop({MakeEquip(5)});
    const int32_t price = Main().screens.Shop().GetGoods()[0].price;
    ShopButton& good = *Hands().Shop().Goods()[0];
    // The label is copied as text, because the good reference shows whatever the window writes
    // into it later and could not prove that the price stayed the same.
    const std::string priceLabel = good.Price().text;
    EXPECT_EQ(priceLabel, std::to_string(price));
    // One gold short of the good, with a potion to sell.
    Main().managers.GetPlayerObjManager().Add(MakeItem(0));
    // One gold short means that a sale of any value above zero tips the good over to affordable:
    // price - 1 + 1 = price.
    SetMoney(price - 1);
    session->Settle();
    Frames(1);
    EXPECT_EQ(good.opacity, 0.5f);
    EXPECT_FALSE(good.usable);
    EXPECT_EQ(good.actionId, "");
    ASSERT_TRUE(Tap("sell"));
    ASSERT_TRUE(Tap("sell:item:0"));
    ASSERT_GE(ThePlayer().GetMoney(), price);
    // Sell mode is left first, so that the frame below shows the goods as they are offered for
    // buying.
    ASSERT_TRUE(Tap("cancel"));
    Frames(1);
    EXPECT_EQ(good.opacity, 1.0f);
    EXPECT_TRUE(good.usable);
    EXPECT_EQ(good.actionId, "buy:0");
    EXPECT_EQ(good.Price().text, priceLabel);
}

TEST_F(HandsNodeTest, TheBuyBalloonOfAnUnaffordableGoodIsDisabled) {
    OpenShop({MakeSkill(3), MakeItem(1)});
    SetMoney(0);
    session->Settle();
    Frames(1);
    ShopButton& good = *Hands().Shop().Goods()[0];
    // Twenty fixed steps is the shortest long press; nineteen would still end as a short one. The
    // hold therefore opens the balloon and does not try to buy.
    Hold(good, 20);
    ASSERT_TRUE(Screen()->Balloon()->IsShown());
    EXPECT_EQ(Screen()->Balloon()->Yes().Text().text, "Buy");
    // The balloon still opens for a good the player cannot pay for, as its description can be
    // read, but its Buy button takes no press.
    EXPECT_FALSE(Screen()->Balloon()->Yes().enabled);
    EXPECT_FALSE(Main().managers.GetShopManager().GetShopUI().IsSold(good.GetObj()));
}

TEST_F(HandsNodeTest, APressSlidingOffAGoodStillBuysIt) {
    OpenShop({MakeItem(1)});
    SetMoney(500);
    session->Settle();
    Frames(1);
    ShopButton& good = *Hands().Shop().Goods()[0];
    const int32_t before = ThePlayer().GetMoney();
    // The finger goes down on the good, stays three steps, moves 200 units away for one step and
    // lifts there. The press belongs to the node it went down on, so the release outside still
    // counts as a short press.
    Hold(good, 3, CentreOf(good) + ui::Vec2{0, 200});
    EXPECT_LT(ThePlayer().GetMoney(), before);
    EXPECT_TRUE(Main().screens.Shop().IsSoldMarked(0));
    // One sale gives one marker, laid at the good's own x, so the marker can be matched to its
    // good by position.
    ASSERT_EQ(Hands().Shop().SoldMarkers().size(), 1u);
    EXPECT_EQ(Hands().Shop().SoldMarkers()[0]->rotation, -45.0f);
    EXPECT_EQ(Hands().Shop().SoldMarkers()[0]->position.x, good.position.x);
}

TEST_F(HandsNodeTest, AThreeStepTapUsesASkillAndATwentyStepHoldOnlyOpensTheBalloon) {
    Main().managers.GetPlayerObjManager().Add(MakeSkill(0));
    // Skills can be used in battle only, so without the walk the slot would be unusable and the
    // short press below would not spend a use.
    ASSERT_TRUE(WalkToBattle());
    Settle();
    // The buttons are numbered through all the slots: equipment from 0, items from 2 and skills
    // from 4. Button 4 is therefore skill 0.
    InventoryButtonUI& skill = Hands().Inventory().Button(4);
    const auto obj = std::dynamic_pointer_cast<Skill>(skill.GetObj());
    ASSERT_TRUE(obj && obj->IsValid());
    ASSERT_TRUE(Hands().Inventory().IsUsable(ButtonType::Skill, 0));
    const int32_t uses = obj->GetTimesOfUse();
    Hold(skill, 20);
    EXPECT_TRUE(Screen()->Balloon()->IsShown());
    EXPECT_EQ(Screen()->Balloon()->Yes().Text().text, "Use");
    EXPECT_TRUE(Screen()->Balloon()->Yes().enabled);
    EXPECT_EQ(obj->GetTimesOfUse(), uses);
    // The balloon is closed by hand so that the next press starts with nothing over the slot, and
    // so that the last balloon check speaks of that press alone.
    Screen()->Balloon()->SetShow(false);
    Settle();
    const int32_t turn = Main().managers.GetBattleManager().GetTurnNum();
    Hold(skill, 3);
    EXPECT_EQ(obj->GetTimesOfUse(), uses - 1);
    EXPECT_FALSE(Screen()->Balloon()->IsShown());
    // Using the skill also moves the battle on: the turn number read before the press no longer
    // holds after Hold has settled the rules.
    EXPECT_NE(Main().managers.GetBattleManager().GetTurnNum(), turn);
}

TEST_F(HandsNodeTest, SlotsAreColouredByUsabilityAndASkillWithoutUsesReadsLightRed) {
    PlayerObjManager& objs = Main().managers.GetPlayerObjManager();
    objs.Add(MakeSkill(0));
    objs.Add(MakeEquip(3));
    auto skill = std::dynamic_pointer_cast<Skill>(ThePlayer().GetSkill(0));
    while (skill->GetTimesOfUse() > 0) skill->CountTimesOfUse();
    Frames(1);
    InventoryUI& slots = Hands().Inventory();
    InventoryButtonUI& skillButton = slots.Button(4);
    EXPECT_FALSE(skillButton.usable);  // skills are used in battle only
    // An unusable slot is the same grey in fill and icon and differs in alpha: 102 of 255 is 40 %
    // for the fill, 204 of 255 is 80 % for the icon.
    EXPECT_EQ(skillButton.fill, (ui::Color{102, 102, 102, 102}));
    EXPECT_EQ(skillButton.ObjIcon().color, (ui::Color{102, 102, 102, 204}));
    EXPECT_EQ(slots.SkillButton(0).Uses().color, theme::LIGHT_RED);
    EXPECT_TRUE(slots.SkillButton(0).UsesBack().visible);
    EXPECT_FALSE(slots.SkillButton(1).UsesBack().visible);  // an empty slot has no uses
    EXPECT_EQ(slots.Button(0).ObjIcon().color, ui::Color::White());  // equipment keeps its colours
    // Selling makes every valid slot usable, lit white at 30 %.
    OpenShop({MakeItem(2)});
    ASSERT_TRUE(Tap("sell"));
    // Being sold asks only for a valid object, so the skill with no uses left, grey a moment ago,
    // becomes usable.
    EXPECT_TRUE(skillButton.usable);
    // The alpha 77 is 30 % of 255 (76.5) rounded up.
    EXPECT_EQ(skillButton.fill, (ui::Color{255, 255, 255, 77}));
    EXPECT_EQ(skillButton.ObjIcon().color, ui::Color::White());
    EXPECT_EQ(skillButton.actionId, "sell:skill:0");
    EXPECT_FALSE(slots.Button(5).usable);  // an empty skill slot sells nothing
}

// Stands in for the sound component and keeps the effects in the order they were asked for, so a
// test can check order as well as number. Battle motions are dropped, since no test here looks at
// them.
struct RecordingSound final : ISoundEffectComponent {
    std::vector<SE> played;
    void PlaySE(SE se) override { played.push_back(se); }
    void PlaySE(Defs::BATTLE_MOTION) override {}
};

TEST_F(HandsNodeTest, ASlotPlaysThePressSoundOfItsModeAndALongPressItsOwn) {
    using SE = ISoundEffectComponent::SE;
    RecordingSound sound;
    Hands().SetSound(&sound);
    PlayerObjManager& objs = Main().managers.GetPlayerObjManager();
    objs.Add(MakeItem(1));
    objs.Add(MakeItem(2));
    OpenShop({MakeItem(3)});
    ASSERT_TRUE(Tap("sell"));
    EXPECT_EQ(sound.played, std::vector<SE>{SE::select});  // the Sell button's own
    sound.played.clear();
    Hold(Hands().Inventory().Button(2), 3);  // shop_sell: purchase
    EXPECT_EQ(sound.played, std::vector<SE>{SE::purchase});
    sound.played.clear();
    // An empty slot is not usable: its tap is a long press, which sounds and shows nothing; it never grows.
    Hold(Hands().Inventory().Button(5), 3);
    EXPECT_EQ(sound.played, std::vector<SE>{SE::long_push});
    EXPECT_FALSE(Screen()->Balloon()->IsShown());
    sound.played.clear();
    // A long press sounds at once; the grown, usable button sounds its press when it is let go.
    Hold(Hands().Inventory().Button(3), 20);
    EXPECT_EQ(sound.played, (std::vector<SE>{SE::long_push, SE::purchase}));
    // The hands live on until the fixture goes, longer than this local recorder, so their pointer
    // to it is taken back before it leaves scope.
    Hands().SetSound(nullptr);
}

TEST_F(HandsNodeTest, ATapOnEquipmentOpensConfirmAndATapOnAnEmptySlotNothing) {
    Main().managers.GetPlayerObjManager().Add(MakeEquip(3));
    Frames(1);
    InventoryButtonUI& equip = Hands().Inventory().Button(0);
    ASSERT_TRUE(equip.HasValidObj());
    EXPECT_FALSE(equip.usable);
    EXPECT_EQ(equip.actionId, "");
    // Equipment has no action to run, so even a press of three steps falls through to the balloon
    // that otherwise needs a long one.
    Hold(equip, 3);
    ASSERT_TRUE(Screen()->Balloon()->IsShown());
    EXPECT_EQ(Screen()->Balloon()->Yes().Text().text, "Confirm");
    EXPECT_TRUE(Screen()->Balloon()->Yes().enabled);
    Screen()->Balloon()->SetShow(false);
    Settle();
    InventoryButtonUI& empty = Hands().Inventory().Button(1);
    ASSERT_FALSE(empty.HasValidObj());
    // Both lengths of press are tried on the empty slot, as each takes its own way through the
    // button; neither has an object to describe.
    Hold(empty, 3);
    Hold(empty, 20);
    EXPECT_FALSE(Screen()->Balloon()->IsShown());
}

TEST_F(HandsNodeTest, BothItemsAreSoldInARowInSellMode) {
    PlayerObjManager& objs = Main().managers.GetPlayerObjManager();
    while (ThePlayer().GetItem(1) == nullptr || !ThePlayer().GetItem(1)->IsValid()) objs.Add(MakeItem(1));
    OpenShop({MakeEquip(5)});
    ASSERT_TRUE(Tap("sell"));
    InventoryButtonUI& first = Hands().Inventory().Button(2);
    InventoryButtonUI& second = Hands().Inventory().Button(3);
    EXPECT_TRUE(first.IsSellValueShown());
    EXPECT_TRUE(second.IsSellValueShown());
    EXPECT_EQ(first.actionId, "sell:item:0");
    EXPECT_TRUE(Hands().Touch().IsShown());
    EXPECT_EQ(Hands().Touch().Guide().text, "Choose an item to sell");
    const int32_t money = ThePlayer().GetMoney();
    // The value is taken from the drawn label before the sale, because the label is hidden
    // afterwards. Comparing it with the money gained ties what the player reads to what the rules
    // pay.
    const int32_t value = std::stoi(second.SellValue().text);
    ASSERT_TRUE(Tap("sell:item:1"));
    EXPECT_EQ(ThePlayer().GetMoney(), money + value);
    EXPECT_FALSE(second.IsSellValueShown());
    EXPECT_TRUE(first.IsSellValueShown());
    ASSERT_TRUE(Tap("sell:item:0"));
    EXPECT_FALSE(first.HasValidObj());
    EXPECT_FALSE(second.HasValidObj());
    // Selling the last item does not end sell mode; it lasts until cancel, which also puts the
    // guide away.
    EXPECT_EQ(Hands().Inventory().Mode(ButtonType::Item), IChoiceButton::UIMode::shop_sell);
    ASSERT_TRUE(Tap("cancel"));
    EXPECT_EQ(Hands().Inventory().Mode(ButtonType::Item), IChoiceButton::UIMode::use);
    EXPECT_FALSE(Hands().Touch().IsShown());
}

TEST_F(HandsNodeTest, TheRelicBarIsHiddenWithoutRelicsAndShownWithTheFirst) {
    Player& player = ThePlayer();
    while (!player.GetCharacterRelics().empty()) player.RemoveRelic(player.GetCharacterRelics().front()->GetRelicID());
    Frames(1);
    EXPECT_FALSE(Hands().Relics().IsShown());
    EXPECT_TRUE(Hands().Relics().Icons().empty());
    player.AddRelic(std::make_shared<Relic>(Catalogues().GetRelicData().At(1)));
    Frames(1);
    EXPECT_TRUE(Hands().Relics().IsShown());
    ASSERT_EQ(Hands().Relics().Icons().size(), 1u);
    Hold(*Hands().Relics().Icons()[0], 3);
    ASSERT_TRUE(Screen()->Balloon()->IsShown());
    EXPECT_EQ(Screen()->Balloon()->Yes().Text().text, "Confirm");
}

TEST_F(HandsNodeTest, ASpentRelicSaysSoInItsBalloon) {
    Player& player = ThePlayer();
    auto relic = std::make_shared<Relic>(Catalogues().GetRelicData().At(1));
    relic->SetUsed();
    player.AddRelic(relic);
    Frames(1);
    // This test leaves the character's own relics in place, so the icon of the relic just added is
    // looked for at the end of the bar.
    RelicIcon* icon = Hands().Relics().Icons().back();
    Hold(*icon, 20);
    ASSERT_TRUE(Screen()->Balloon()->IsShown());
    EXPECT_THAT(Screen()->Balloon()->Window().Body().text, ::testing::HasSubstr("(Already used)"));
}

TEST_F(HandsNodeTest, AStatChangeShowsItsSignsAndIsTakenHoweverLongHeld) {
    // Of the four values 3, 0, 0, -1 the fourth shows in label 2, and a gain gets a plus sign
    // while zero has none.
    OpenReward({std::make_shared<StatusChange>(StatusData(3, 0, 0, -1), 0, Defs::RARITY::Common), MakeItem(1)});
    ASSERT_EQ(Hands().Reward().Buttons().size(), 2u);
    RewardButton& change = *Hands().Reward().Buttons()[0];
    ASSERT_TRUE(change.IsStatusChange());
    EXPECT_EQ(change.StatValue(0).text, "+3");
    EXPECT_EQ(change.StatValue(1).text, "0");
    EXPECT_EQ(change.StatValue(2).text, "-1");
    EXPECT_FALSE(change.ObjIcon().visible);
    // Two rewards stand 190 apart around x = 0, at -95 and 95. Three keep the same distance, at
    // -190, 0 and 190.
    EXPECT_EQ(change.position.x, -95.0f);
    EXPECT_EQ(Hands().Reward().Buttons()[1]->position.x, 95.0f);
    const int32_t hpMax = ThePlayer().GetHPMax();
    // Forty steps is twice the length of a long press. A stat change has no balloon, so the hold
    // counts as a plain press and the change is taken, raising the HP maximum by 3.
    Hold(change, 40);
    EXPECT_FALSE(Screen()->Balloon()->IsShown());
    EXPECT_EQ(ThePlayer().GetHPMax(), hpMax + 3);
}

TEST_F(HandsNodeTest, SkipWithTheAlertAsksAndRethinkKeepsTheList) {
    OpenReward({MakeItem(1), MakeItem(2), MakeRareSkill()});
    ASSERT_EQ(Hands().Reward().Buttons().size(), 3u);
    EXPECT_THAT(std::vector<float>({Hands().Reward().Buttons()[0]->position.x, Hands().Reward().Buttons()[1]->position.x,
                                    Hands().Reward().Buttons()[2]->position.x}),
                ::testing::ElementsAre(-190.0f, 0.0f, 190.0f));
    EXPECT_TRUE(Hands().Reward().Buttons()[2]->IsRareFrameShown());
    ASSERT_TRUE(Tap("skip"));
    ASSERT_TRUE(Screen()->Balloon()->IsShown());
    EXPECT_EQ(Screen()->Balloon()->Window().Body().text, "Skip without selecting a reward.Are you sure you want to do this ?");
    // The refusing button is looked up by node name and tapped directly, not by an action id.
    ui::Node* no = Screen()->Balloon()->Window().Root().Find("BalloonNo");
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(static_cast<ActionButton*>(no)->Text().text, "Rethink");
    TapNode(*no);
    EXPECT_FALSE(Screen()->Balloon()->IsShown());
    EXPECT_TRUE(Main().screens.Reward().IsEntered());
    EXPECT_EQ(Hands().Reward().Buttons().size(), 3u);
    ASSERT_TRUE(Tap("skip"));
    ASSERT_TRUE(Tap("skip"));  // the balloon's Skip
    EXPECT_FALSE(Main().screens.Reward().IsEntered());
}

TEST_F(HandsNodeTest, TheRestsThinkingHealsOneSkillOfFiveFromOneToFour) {
    Main().managers.GetPlayerObjManager().Add(MakeSkill(0));
    // The second skill is left at its maximum, to show that refilling offers only slots that have
    // something to gain.
    Main().managers.GetPlayerObjManager().Add(MakeSkill(1));
    auto skill = std::dynamic_pointer_cast<Skill>(ThePlayer().GetSkill(0));
    ASSERT_TRUE(skill && skill->IsValid());
    const int32_t max = skill->GetTimesOfUseMax(Main().managers.GetManiacManager());
    while (skill->GetTimesOfUse() > 1) skill->CountTimesOfUse();
    OpenRest();
    ASSERT_TRUE(Hands().Event().IsOpen());
    ASSERT_TRUE(Tap("choice:2"));
    EXPECT_EQ(Hands().Inventory().Mode(ButtonType::Skill), IChoiceButton::UIMode::skill_pp_heal);
    EXPECT_TRUE(Hands().Touch().IsShown());
    // A skill at its maximum is not usable.
    EXPECT_FALSE(Hands().Inventory().IsUsable(ButtonType::Skill, 1));
    EXPECT_EQ(Hands().Inventory().Button(4).actionId, "heal:skill:0");
    ASSERT_TRUE(Tap("heal:skill:0"));
    // The refill is half the maximum rounded up, capped at the maximum. With a maximum of 5 and
    // one use left: 1 + (5 + 1) / 2 = 4.
    EXPECT_EQ(skill->GetTimesOfUse(), std::min(max, 1 + (max + 1) / 2));
    EXPECT_FALSE(Hands().Touch().IsShown());
    EXPECT_EQ(Hands().Inventory().Mode(ButtonType::Skill), IChoiceButton::UIMode::use);
}

TEST_F(HandsNodeTest, AChoiceUnavailableWhenTheWindowOpensStaysGreyAndSaysWhy) {
    OpenRest();  // at full HP the rest cannot heal
    ASSERT_TRUE(Hands().Event().IsOpen());
    EventChoiceButton& heal = Hands().Event().Choice(0);
    EXPECT_FALSE(heal.IsPushable());
    EXPECT_EQ(heal.actionId, "");
    EXPECT_THAT(heal.ChoiceDesc().text, ::testing::HasSubstr("HP full"));
    EXPECT_THAT(heal.ChoiceDesc().text, ::testing::HasSubstr("Not available"));
    ThePlayer().ChangeHP(-10, Defs::DAMAGE_TYPE::gameEvent);
    // Losing HP would now make healing useful, but availability was decided when the window
    // opened, so later frames leave the choice grey.
    Frames(2);
    EXPECT_FALSE(heal.IsPushable());
    EXPECT_EQ(Hands().Event().Choice(1).actionId, "choice:1");
}

}  // namespace
}  // namespace qb::presentation::test
