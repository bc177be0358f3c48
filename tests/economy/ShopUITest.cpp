/*
 * Checks the shop's rules on prices, buying, selling, exchanging and leaving by acting as a player
 * would in a small simulated world. Each test builds a new EconomyWorld, fills slots through
 * objManager where it needs to, opens a visit with ShopStart and then works the window, the slot
 * groups and the overlay. Results are read from the player's money and slots, the statistics and
 * the shop's state. Some tests call the ShopUI object directly, past the buttons, to show that its
 * rules hold without them.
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
using State = ShopUI::State;
using ObjList = std::vector<std::shared_ptr<PlayerObj>>;

// ChangeMoney takes a difference, so the wanted sum is reached from whatever is held: going from
// 100 to 12 is a change of -88.
void SetMoney(EconomyWorld& w, int32_t money) { w.player().ChangeMoney(money - w.player().GetMoney()); }

// The expected figures fit one formula. At maniac level 2 a price below 25 counts as 25; then a
// rate of 100 percent gains 20 for that rule and loses 20 per sale relic, and the fraction is
// dropped. So 10 with one relic gives 25 * 1.0 = 25, 26 without a relic gives 31.2, paid as 31,
// and 100 with two relics gives 80. At level 1 the price of 25 stays as it is.
TEST(ShopUITest, TheBuyingPriceFollowsTheSaleRelicsAndTheManiacItemValueRule) {
    struct Case { int32_t price, getSale, maniacLevel, paid; };
    for (const Case c : {Case{10, 0, 0, 10}, {10, 1, 0, 8}, {10, 0, 2, 30}, {10, 1, 2, 25}, {100, 2, 2, 80},
                         {100, 5, 0, 0}, {26, 0, 2, 31}, {25, 0, 1, 25}, {1, 1, 0, 0}}) {
        SCOPED_TRACE(c.price);
        EconomyWorld w;
        if (c.maniacLevel > 0) w.run.Set(Defs::DIFFICULTY_TYPE::maniac, c.maniacLevel);
        // Relics of the same kind stack, so the number of copies sets the reduction; five of them
        // bring the price down to 0.
        for (int32_t i = 0; i < c.getSale; ++i) w.objManager.Add(w.NewRelic(Defs::RELICS::getSale));
        // The price is set before the equip is made, so the result does not depend on when the
        // price is read.
        w.equips.EquipParameterList[0].Price = c.price;
        EXPECT_EQ(w.shopUI().GetBuyingPrice(*w.NewEquip(0)), c.paid);
    }
}

TEST(ShopUITest, AGoodIsBuyableExactlyWhenItsPriceIsAtMostTheMoneyHeld) {
    // The two prices lie on either side of the boundary, so a check that is off by one fails in
    // one of the two rounds.
    for (const int32_t price : {50, 51}) {
        SCOPED_TRACE(price);
        EconomyWorld w;
        SetMoney(w, 50);
        w.equips.EquipParameterList[0].Price = price;
        const auto good = w.NewEquip(0);
        w.shop.ShopStart({good});
        EXPECT_EQ(w.shopWindow.IsUsable(0), price == 50);
        EXPECT_EQ(w.shopWindow.Buy(0), price == 50);
        // At 50 the good is already sold and the money is gone, so this second request must change
        // nothing; at 51 the price alone has to stop it.
        w.shopUI().OnChoice(good);  // the rule refuses it too, whatever the button says
        EXPECT_EQ(w.player().GetMoney(), price == 50 ? 0 : 50);
        EXPECT_EQ(w.player().GetEquip(0) == good, price == 50);
    }
}

TEST(ShopUITest, ABoughtGoodIsPaidMarkedSoldAndCannotBeBoughtTwice) {
    EconomyWorld w;
    const auto skill = w.NewSkill(1);
    const auto item = w.NewItem(2);
    w.shop.ShopStart({skill, item});
    EXPECT_THAT(w.shopWindow.GetGoods(), ElementsAre(::testing::Field(&IShopWindow::Good::price, 32),
                                                     ::testing::Field(&IShopWindow::Good::price, 10)));
    ASSERT_TRUE(w.shopWindow.Buy(0));
    // The player starts with 100, and 100 - 32 = 68.
    EXPECT_EQ(w.player().GetMoney(), 68);
    EXPECT_EQ(w.player().GetSkill(0), skill);
    EXPECT_TRUE(w.shopWindow.IsSoldMarked(0));
    EXPECT_FALSE(w.shopWindow.IsUsable(0));
    EXPECT_FALSE(w.shopWindow.Buy(0));
    // The 68 left would still cover 32 and a skill slot is free, so only the sold state can stop
    // this second purchase.
    w.shopUI().OnChoice(skill);
    EXPECT_EQ(w.player().GetMoney(), 68);
    // An empty slot still gives an object to ask, and its IsValid is false.
    EXPECT_FALSE(w.player().GetSkill(1)->IsValid());
    EXPECT_THAT(w.statistics.used, ElementsAre(32));
    EXPECT_TRUE(w.shopWindow.IsUsable(1));
}

TEST(ShopUITest, GoodsOfAFullKindAreUnusableUntilASaleMakesRoomInTheNextFrame) {
    EconomyWorld w;
    // Two items fill the item slots while the equip slots stay empty, so only goods of the full
    // kind are blocked.
    w.objManager.Add(w.NewItem(1));
    w.objManager.Add(w.NewItem(4));
    w.shop.ShopStart({w.NewItem(2), w.NewEquip(0)});
    EXPECT_FALSE(w.shopWindow.IsUsable(0));
    EXPECT_TRUE(w.shopWindow.IsUsable(1));

    ASSERT_TRUE(w.shopWindow.PressSell());
    EXPECT_EQ(w.overlay.GetGuideText(), "Choose an item to sell");
    ASSERT_TRUE(w.group(ButtonType::Item).Pick(1));  // item 4, priced 20
    EXPECT_EQ(w.player().GetMoney(), 110);
    EXPECT_THAT(w.statistics.earned, ElementsAre(10));
    EXPECT_FALSE(w.player().GetItem(1)->IsValid());
    // The freed slot is expected to show on the button after the window has run a frame, so the
    // check comes after this call.
    w.shopWindow.Frame();
    EXPECT_TRUE(w.shopWindow.IsUsable(0));
}

TEST(ShopUITest, SellModeShowsHalfPricesOnValidSlotsOnlyAndStaysOnUntilTheOverlayIsTouched) {
    EconomyWorld w;
    w.objManager.Add(w.NewSkill(0));  // priced 31: sells for 15
    w.objManager.Add(w.NewSkill(1));  // priced 32: sells for 16
    w.objManager.Add(w.NewEquip(0));  // priced 10: sells for 5
    w.objManager.Add(w.NewItem(1));   // priced 5: sells for 2
    w.shop.ShopStart({});
    ASSERT_TRUE(w.shopWindow.PressSell());
    auto& skills = w.group(ButtonType::Skill);
    EXPECT_EQ(skills.GetMode(), UIMode::shop_sell);
    EXPECT_EQ(skills.GetSellValueLabel(0), 15);
    EXPECT_EQ(skills.GetSellValueLabel(2), std::nullopt);
    EXPECT_FALSE(skills.IsUsable(2)) << "an empty slot cannot be sold";
    EXPECT_FALSE(skills.Pick(2));

    // A sale empties the slot and removes its label but leaves the mode on, so the item below can
    // be sold without pressing Sell again.
    ASSERT_TRUE(skills.Pick(0));
    EXPECT_EQ(skills.GetSellValueLabel(0), std::nullopt);
    EXPECT_EQ(skills.GetSellValueLabel(1), 16);
    ASSERT_TRUE(w.group(ButtonType::Item).Pick(0));
    // Halves are rounded down: 31 sells for 15 and 5 for 2, so 100 + 15 + 2 = 117.
    EXPECT_EQ(w.player().GetMoney(), 117);
    EXPECT_EQ(w.shopUI().GetState(), State::selling);
    EXPECT_FALSE(w.shopWindow.PressLeave()) << "the overlay covers the Leave button";

    // With Leave covered, touching the overlay is the way out of selling, and it must return every
    // group to normal use with no sell labels left behind.
    ASSERT_TRUE(w.overlay.Touch());
    EXPECT_EQ(w.shopUI().GetState(), State::browsing);
    for (const auto type : {ButtonType::Equip, ButtonType::Item, ButtonType::Skill}) {
        EXPECT_EQ(w.group(type).GetMode(), UIMode::use);
        for (int32_t n = 0; n < w.group(type).SlotCount(); ++n) EXPECT_EQ(w.group(type).GetSellValueLabel(n), std::nullopt);
    }
    EXPECT_TRUE(w.player().GetEquip(0)->IsValid());
}

// The selling value comes from the listed 100 and not from the 80 that was paid: 100 - 80 = 20,
// then 20 + 50 = 70.
TEST(ShopUITest, OneSaleRelicLowersThePriceButNotTheSellingValue) {
    EconomyWorld w;
    w.objManager.Add(w.NewRelic(Defs::RELICS::getSale));
    w.equips.EquipParameterList[3].Price = 100;
    const auto good = w.NewEquip(3);
    w.shop.ShopStart({good});
    EXPECT_EQ(w.shopWindow.GetGoods()[0].price, 80);
    ASSERT_TRUE(w.shopWindow.Buy(0));
    EXPECT_EQ(w.player().GetMoney(), 20);
    ASSERT_TRUE(w.shopWindow.PressSell());
    EXPECT_EQ(w.group(ButtonType::Equip).GetSellValueLabel(0), 50);
    ASSERT_TRUE(w.group(ButtonType::Equip).Pick(0));
    EXPECT_EQ(w.player().GetMoney(), 70);
}

TEST(ShopUITest, ABuyConfirmedWhileTheKindIsFullExchangesAnOwnedObjectForTheGood) {
    EconomyWorld w;
    const auto a = w.NewItem(1), b = w.NewItem(4);  // b sells for 10
    w.objManager.Add(a);
    w.objManager.Add(b);
    const auto good = w.NewItem(3);  // priced 15
    w.shop.ShopStart({good});
    EXPECT_FALSE(w.shopWindow.Buy(0)) << "the button of a full kind is not usable";

    // The direct call stands in for a confirmed purchase, since the button of a full kind does not
    // pass one on.
    w.shopUI().OnChoice(good);
    EXPECT_EQ(w.shopUI().GetState(), State::exchanging);
    EXPECT_EQ(w.overlay.GetGuideText(), "Choose an item to sell");
    EXPECT_EQ(w.group(ButtonType::Item).GetMode(), UIMode::shop_replace);
    EXPECT_EQ(w.player().GetMoney(), 100) << "nothing is paid yet";

    // The pick sells b and buys the good in one go: 100 + 10 - 15 = 95. The good takes the slot
    // that b left, and a stays where it was.
    ASSERT_TRUE(w.group(ButtonType::Item).Pick(1));
    EXPECT_EQ(w.player().GetItem(0), a);
    EXPECT_EQ(w.player().GetItem(1), good);
    EXPECT_EQ(w.player().GetMoney(), 95);
    EXPECT_THAT(w.statistics.earned, ElementsAre(10));
    EXPECT_THAT(w.statistics.used, ElementsAre(15));
    EXPECT_TRUE(w.shopWindow.IsSoldMarked(0));
    EXPECT_FALSE(w.overlay.IsActive());
    EXPECT_EQ(w.group(ButtonType::Item).GetMode(), UIMode::use);
    EXPECT_EQ(w.shopUI().GetState(), State::browsing);
}

TEST(ShopUITest, TouchingTheOverlayDuringAnExchangeBuysNothing) {
    EconomyWorld w;
    // Four skills fill the skill slots, so the purchase below has to open an exchange.
    for (int32_t i = 0; i < 4; ++i) w.objManager.Add(w.NewSkill(0));
    const auto good = w.NewSkill(3);
    w.shop.ShopStart({good});
    w.shopUI().OnChoice(good);
    ASSERT_TRUE(w.overlay.Touch());
    EXPECT_EQ(w.group(ButtonType::Skill).GetMode(), UIMode::use);
    EXPECT_EQ(w.player().GetMoney(), 100);
    EXPECT_FALSE(w.shopUI().IsSold(good));
    // The exchange is over, so this call must do nothing; slot 0 still holding skill 0 shows that
    // nothing was sold or replaced.
    w.shopUI().Exchange(good, w.player().GetSkill(0));  // a late pick after the exchange ended
    EXPECT_EQ(w.player().GetSkill(0)->GetID(), 0);
    EXPECT_EQ(w.player().GetMoney(), 100);
}

TEST(ShopUITest, AnExchangeIsNotStartedForAGoodThatCannotBePaid) {
    EconomyWorld w;
    w.objManager.Add(w.NewEquip(0));
    w.objManager.Add(w.NewEquip(0));
    // Selling an equip 0 would bring only 5, and 30 + 5 = 35 is still short of 40, so the refusal
    // is right with or without the sale counted in.
    SetMoney(w, 30);
    const auto good = w.NewEquip(3);  // priced 40
    w.shop.ShopStart({good});
    w.shopUI().OnChoice(good);
    EXPECT_EQ(w.shopUI().GetState(), State::browsing);
    EXPECT_FALSE(w.overlay.IsActive());
}

TEST(ShopUITest, MoneyNeverGoesBelowZeroWhateverIsAskedOfTheShop) {
    EconomyWorld w;
    SetMoney(w, 12);
    const auto dear = w.NewSkill(0);
    const auto cheap = w.NewItem(1), stranger = w.NewItem(2);
    w.shop.ShopStart({dear, cheap});
    w.shopUI().OnChoice(dear);       // 31 > 12
    // At a price of 10 the stranger could be paid from 12, so it must be refused for not being on
    // offer, not for its price.
    w.shopUI().OnChoice(stranger);   // not one of this shop's goods
    EXPECT_EQ(w.player().GetMoney(), 12);
    ASSERT_TRUE(w.shopWindow.Buy(1));
    EXPECT_FALSE(w.shopWindow.Buy(1));
    EXPECT_EQ(w.player().GetMoney(), 7);
    EXPECT_FALSE(w.shopWindow.IsUsable(0));
    EXPECT_GE(w.player().GetMoney(), 0);
}

TEST(ShopUITest, LeavingClosesTheWindowAndReturnsToWalkingWithTheUnboughtGoodsLeftInTheRoom) {
    EconomyWorld w;
    // The caller keeps its own list to show that neither buying nor leaving takes entries out of
    // it: it still counts 2 after item 1 was bought.
    ObjList room{w.NewItem(1), w.NewSkill(0)};
    w.shop.ShopStart(room);
    ASSERT_TRUE(w.shopWindow.Buy(0));
    ASSERT_TRUE(w.shopWindow.PressLeave());
    EXPECT_FALSE(w.shopWindow.IsOpen());
    EXPECT_FALSE(w.shopUI().IsEntered());
    EXPECT_EQ(w.moves.count, 1);
    EXPECT_EQ(room.size(), 2u);
    EXPECT_FALSE(w.shopWindow.Buy(1));
}

TEST(ShopUITest, TheShopGoingAwayEndsAnySellingModeOfTheSlotGroups) {
    EconomyWorld w;
    w.objManager.Add(w.NewItem(1));
    w.shop.ShopStart({});
    ASSERT_TRUE(w.shopWindow.PressSell());
    // The shop ends while selling is on and the overlay is untouched, so ShopEnd itself has to
    // reset both. A group left in selling mode would still let the pick below sell the item.
    w.shop.ShopEnd();
    EXPECT_EQ(w.group(ButtonType::Item).GetMode(), UIMode::use);
    EXPECT_FALSE(w.group(ButtonType::Item).Pick(0));
    EXPECT_TRUE(w.player().GetItem(0)->IsValid());
    EXPECT_FALSE(w.overlay.IsActive());
}

TEST(ShopUITest, AnotherVisitStartsWithNothingSold) {
    EconomyWorld w;
    const auto good = w.NewItem(1);
    w.shop.ShopStart({good});
    ASSERT_TRUE(w.shopWindow.Buy(0));
    ASSERT_TRUE(w.shopWindow.PressLeave());
    // The second visit uses the same world and the same button 0 that was marked sold before, so
    // any sold record or mark carried over would show here.
    w.shop.ShopStart({w.NewItem(2)});
    EXPECT_TRUE(w.shopUI().GetGoodsSold().empty());
    EXPECT_FALSE(w.shopWindow.IsSoldMarked(0));
    EXPECT_TRUE(w.shopWindow.IsUsable(0));
}

}  // namespace
}  // namespace qb::test
