// Golden frames of the hands in English and Japanese: a reward of three objects with a rare one, a
// stat change, a full bag giving up a slot, a shop of six goods with one sold, sell mode with its
// labels, an event with a disabled choice and the rest's skill refill.
#include <gtest/gtest.h>

#include "HandsTestSupport.h"

namespace qb::presentation::test {
namespace {

class HandsGoldenTest : public HandsFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        StartQuiet(23, GetParam());
        // A warrior with two skills and a potion, at 60 of its HP.
        Objs().Add(MakeSkill(0));
        Objs().Add(MakeSkill(1));
        Objs().Add(MakeItem(0));
        ThePlayer().ChangeHP(-ThePlayer().GetHPMax() / 3, Defs::DAMAGE_TYPE::gameEvent);
        Settle();
    }
    PlayerObjManager& Objs() { return Main().managers.GetPlayerObjManager(); }
    std::string Name(const std::string& scene) { return "hands-" + scene + "-" + GetParam(); }
    void Shoot(const std::string& scene) {
        Settle();
        Frames(30);  // the windows' animations end
        ExpectGolden(Name(scene));
    }
    std::vector<std::shared_ptr<PlayerObj>> SixGoods() {
        return {MakeItem(1), MakeEquip(5), MakeSkill(3), MakeRareSkill(), MakeEquip(2), MakeItem(5)};
    }
};

TEST_P(HandsGoldenTest, ARewardOfThreeObjectsWithARareOne) {
    OpenReward({MakeItem(1), MakeEquip(5), MakeRareSkill()});
    Shoot("reward");
}

TEST_P(HandsGoldenTest, AStatChange) {
    OpenReward({std::make_shared<StatusChange>(StatusData(3, 0, 0, -1), 0, Defs::RARITY::Common),
                std::make_shared<StatusChange>(StatusData(0, 0, 2, 0), 0, Defs::RARITY::Common),
                std::make_shared<StatusChange>(StatusData(6, 0, 1, 1), 0, Defs::RARITY::Rare)});
    Shoot("statchange");
}

TEST_P(HandsGoldenTest, AFullBagGivesUpASlot) {
    Objs().Add(MakeSkill(2));
    Objs().Add(MakeSkill(3));
    OpenReward({MakeRareSkill()});
    ASSERT_TRUE(Tap("take:0"));
    ASSERT_TRUE(Hands().Touch().IsShown());
    Shoot("giveup");
}

TEST_P(HandsGoldenTest, AShopOfSixGoodsWithOneSold) {
    SetMoney(420);
    OpenShop(SixGoods());
    ASSERT_TRUE(Tap("buy:0"));
    ASSERT_TRUE(Main().screens.Shop().IsSoldMarked(0));
    Shoot("shop");
}

TEST_P(HandsGoldenTest, SellModeWithItsLabels) {
    Objs().Add(MakeEquip(3));
    SetMoney(120);
    OpenShop(SixGoods());
    ASSERT_TRUE(Tap("sell"));
    Shoot("sell");
}

TEST_P(HandsGoldenTest, AnEventWithADisabledChoice) {
    ThePlayer().ChangeHP(ThePlayer().GetHPMax(), Defs::DAMAGE_TYPE::heal);
    OpenRest();
    ASSERT_FALSE(Hands().Event().Choice(0).IsPushable());
    Shoot("event");
}

TEST_P(HandsGoldenTest, TheRestsSkillRefill) {
    auto skill = std::dynamic_pointer_cast<Skill>(ThePlayer().GetSkill(0));
    ASSERT_TRUE(skill);
    while (skill->GetTimesOfUse() > 0) skill->CountTimesOfUse();
    OpenRest();
    ASSERT_TRUE(Tap("choice:2"));
    Shoot("refill");
}

INSTANTIATE_TEST_SUITE_P(Languages, HandsGoldenTest, ::testing::Values("en", "jp"));

}  // namespace
}  // namespace qb::presentation::test
