/*
 * Checks how RewardFunc turns an enemy's rank, bias and rarity into three growth options, with the
 * random draws scripted so that the sums can be worked out by hand. Growth holds the catalogues
 * and the script, Func() builds the function over them, and Shape() reduces the options to
 * comparable values. Scripts follow the order of the draws: the all-stats chance and its slot from
 * rank 4, the trades, three rare draws, then the slot of a forced rare option. A value out of
 * place shifts the later ones.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/RewardFunc.h"
#include "host/null/ScriptedRandomSource.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using Defs::ENEMY_STATUS_CHANGE_TYPE;
using Defs::RARITY;

// Base values 10 / 3 / 2 and additional values 5 / 7 / 11, the same for ranks 1 to 5, so every sum
// shows which parts it was made of.
struct Growth {
    StatusChangeData data;
    RelicData relics;
    RewardFunc::RelicList owned;
    ScriptedRandomSource random;

    // Five records make ranks 1 to 5 valid and leave 0 and 6 without one, which the test of
    // missing records relies on.
    Growth() {
        StatusChangeParameter p;
        p.HPBaseValue = 10;
        p.ATKBaseValue = 3;
        p.DEFBaseValue = 2;
        p.HPAdditionalValue = 5;
        p.ATKAdditionalValue = 7;
        p.DEFAdditionalValue = 11;
        data.StatusChangeParameterList.assign(5, p);
        for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
            RelicParameter r;
            r.ID = static_cast<Defs::RELICS>(i);
            relics.RelicParameterList.push_back(r);
        }
    }
    // The callback captures this and returns owned by reference, so the Growth must stay alive and
    // in place while the returned RewardFunc is used.
    RewardFunc Func() {
        return RewardFunc(data, random, [this]() -> const RewardFunc::RelicList& { return owned; });
    }
    void Own(Defs::RELICS id) { owned.push_back(std::make_shared<Relic>(relics.At(id))); }
};

// The status is written as HPMax, HP, ATK, DEF: {-5, 0, 10, 0} costs 5 maximum HP and gives 10
// attack.
struct Shown {
    StatusData status;
    RARITY rarity;
    bool operator==(const Shown&) const = default;
};
// Lets matchers compare contents instead of pointers. moneyChange is not carried over, so a test
// that needs it reads the option itself.
std::vector<Shown> Shape(const RewardFunc::Options& options) {
    std::vector<Shown> out;
    for (const auto& o : options) out.push_back({o->statusData, o->rarity});
    return out;
}
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Shown.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "(" << s.status.HPMax << ", " << s.status.ATK << ", " << s.status.DEF << ", rarity "
        << static_cast<int32_t>(s.rarity) << ")";
}

const Shown BASE_HP{{10, 0, 0, 0}, RARITY::Common};
const Shown BASE_ATK{{0, 0, 3, 0}, RARITY::Common};
const Shown BASE_DEF{{0, 0, 0, 2}, RARITY::Common};

TEST(RewardFuncTest, RankOneAndBalancedEnemiesOfferTheThreeBaseGainsWithoutADraw) {
    struct Case { int32_t rank; ENEMY_STATUS_CHANGE_TYPE bias; RARITY rarity; int32_t basicRank; };
    // Rank 1 wins over a bias, a Special rarity and a room of lower rank (1 over 0); Balanced does
    // the same at rank 5 over a rank 1 room.
    for (const Case c : {Case{1, ENEMY_STATUS_CHANGE_TYPE::Offensive, RARITY::Special, 1},
                         {1, ENEMY_STATUS_CHANGE_TYPE::None, RARITY::Rare, 0},
                         {5, ENEMY_STATUS_CHANGE_TYPE::Balanced, RARITY::Rare, 1},
                         {5, ENEMY_STATUS_CHANGE_TYPE::Balanced, RARITY::Special, 5}}) {
        SCOPED_TRACE(c.rank);
        Growth g;  // no scripted draw: any draw fails the test
        const auto options = g.Func().GetRewardStatusChange(c.rank, c.bias, c.rarity, c.basicRank);
        EXPECT_THAT(Shape(options), ::testing::ElementsAre(BASE_HP, BASE_ATK, BASE_DEF));
        EXPECT_EQ(options[0]->moneyChange, 0);
        EXPECT_EQ(options[0]->statusData.HP, 0);
    }
}

TEST(RewardFuncTest, AnOffensiveEnemyTradesHPOrDefenceForAttackAtHalfAndTenPercent) {
    struct Case { int32_t tradeHP, tradeDEF; Shown hp, def; };
    // A trade draw below 50 costs the stat's additional value once, 50 to 59 costs it twice, and
    // from 60 the base gain stays. Attack gains its base plus the same multiple: 3 + 7 = 10, or 3
    // + 2 * 7 = 17.
    for (const Case c : {Case{0, 49, {{-5, 0, 10, 0}, RARITY::Common}, {{0, 0, 10, -11}, RARITY::Common}},
                         {50, 59, {{-10, 0, 17, 0}, RARITY::Common}, {{0, 0, 17, -22}, RARITY::Common}},
                         {60, 99, BASE_HP, BASE_DEF}}) {
        SCOPED_TRACE(c.tradeHP);
        Growth g;
        // rank 3: no all-stats draw; trades for options 0 and 2; three rare draws that all fail.
        g.random.Push({c.tradeHP, c.tradeDEF, 99, 99, 99});
        const auto options = g.Func().GetRewardStatusChange(3, ENEMY_STATUS_CHANGE_TYPE::Offensive, RARITY::Common, 3);
        EXPECT_THAT(Shape(options), ::testing::ElementsAre(c.hp, BASE_ATK, c.def));
        EXPECT_EQ(g.random.Remaining(), 0u);
    }
}

TEST(RewardFuncTest, ADefensiveEnemyTradesHPOrAttackForDefenceAndAnUnbiasedOneOffersPlainLosses) {
    Growth g;
    g.random.Push({10, 55, 99, 99, 99});
    // The 10 trades 5 HP for 2 + 11 = 13 defence; the 55 trades 2 * 7 = 14 attack for 2 + 2 * 11 =
    // 24. Defence, the bias stat, takes no trade draw.
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(2, ENEMY_STATUS_CHANGE_TYPE::Defensive, RARITY::Common, 2)),
                ::testing::ElementsAre(Shown{{-5, 0, 0, 13}, RARITY::Common}, Shown{{0, 0, -14, 24}, RARITY::Common},
                                       BASE_DEF));
    g.random.Push({10, 55, 0, 99, 99, 99});  // None: all three options get a trade draw
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(2, ENEMY_STATUS_CHANGE_TYPE::None, RARITY::Common, 2)),
                ::testing::ElementsAre(Shown{{-5, 0, 0, 0}, RARITY::Common}, Shown{{0, 0, -14, 0}, RARITY::Common},
                                       Shown{{0, 0, 0, -11}, RARITY::Common}));
}

TEST(RewardFuncTest, FromRankFourHalfTheTimeOneOptionBecomesASmallGainOfAllThreeStats) {
    Growth g;
    g.random.Push({49, 1, 99, 99, 99, 99, 99});  // the all-stats option goes to slot 1 (the bias stat: no trade)
    // The option is the additional values once, with no base. Two trade draws and three rare draws
    // still follow the slot.
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(4, ENEMY_STATUS_CHANGE_TYPE::Offensive, RARITY::Common, 4)),
                ::testing::ElementsAre(BASE_HP, Shown{{5, 0, 7, 11}, RARITY::Common}, BASE_DEF));
    g.random.Push({50, 99, 99, 99, 99, 99});  // 50 is not below 50: no slot draw
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(4, ENEMY_STATUS_CHANGE_TYPE::Offensive, RARITY::Common, 4)),
                ::testing::ElementsAre(BASE_HP, BASE_ATK, BASE_DEF));
    EXPECT_EQ(g.random.History().at(0).b, 100);
    EXPECT_EQ(g.random.History().at(1).b, 3);
}

TEST(RewardFuncTest, TheRareChanceDependsOnTheEnemysRarityAndWhetherTheOptionIsItsBiasStat) {
    struct Case { RARITY rarity; int32_t bias, other; };
    for (const Case c : {Case{RARITY::Common, 4, 0}, {RARITY::UnCommon, 15, 0}, {RARITY::Rare, 40, 5},
                         {RARITY::Special, 75, 75}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.rarity));
        EXPECT_EQ(RewardFunc::RareChance(c.rarity, true), c.bias);
        EXPECT_EQ(RewardFunc::RareChance(c.rarity, false), c.other);
        Growth g;
        // A draw passes only when strictly below the chance: for Common, 3 passes and 4 fails on
        // the bias stat, and a chance of 0 refuses even a draw of 0.
        g.random.Push({c.bias - 1, c.bias, c.other});
        const RewardFunc f = g.Func();
        EXPECT_TRUE(f.CheckRare(c.rarity, true));
        EXPECT_FALSE(f.CheckRare(c.rarity, true));
        EXPECT_FALSE(f.CheckRare(c.rarity, false));
    }
}

TEST(RewardFuncTest, ARareUpgradeReplacesATradeByTheStatsOwnBasePlusTwiceItsAdditionalValue) {
    Growth g;
    // Offensive rank 5 rare enemy: no all-stats option; HP traded, DEF traded; rare draws: HP at 4 (< 5),
    // ATK at 39 (< 40), DEF at 5 (not < 5).
    g.random.Push({99, 10, 10, 4, 39, 5});
    // HP becomes 10 + 2 * 5 = 20 and attack 3 + 2 * 7 = 17, with the HP loss gone. Defence fails
    // its draw and keeps the trade.
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(5, ENEMY_STATUS_CHANGE_TYPE::Offensive, RARITY::Rare, 5)),
                ::testing::ElementsAre(Shown{{20, 0, 0, 0}, RARITY::Rare}, Shown{{0, 0, 17, 0}, RARITY::Rare},
                                       Shown{{0, 0, 10, -11}, RARITY::Common}));
}

TEST(RewardFuncTest, AnEnemyAboveItsRoomsRankAlwaysLeavesOneRareOptionUnlessBalanced) {
    Growth g;
    g.random.Push({99, 99, 99, 99, 99, 2});  // rank 3 in a rank-2 room: no rare draw passed, so slot 2 is made rare
    // The forced option follows the usual rare formula, 2 + 2 * 11 = 24 defence.
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(3, ENEMY_STATUS_CHANGE_TYPE::Offensive, RARITY::Common, 2)),
                ::testing::ElementsAre(BASE_HP, BASE_ATK, Shown{{0, 0, 0, 24}, RARITY::Rare}));
    g.random.Push({99, 99, 99, 0, 99});  // one rare draw passed: no extra slot draw
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(3, ENEMY_STATUS_CHANGE_TYPE::Offensive, RARITY::Common, 2)),
                ::testing::ElementsAre(BASE_HP, Shown{{0, 0, 17, 0}, RARITY::Rare}, BASE_DEF));
    EXPECT_EQ(g.random.Remaining(), 0u);
}

TEST(RewardFuncTest, TheWarriorRelicGivesEachOptionARandomBonusThirtyPercentOfTheTime) {
    Growth g;
    g.Own(Defs::RELICS::warrior);
    g.random.Push({29, 0, 1, 2});
    // 29 is below 30, so each option takes one more draw, which here add 3 HP, 1 attack and 1
    // defence.
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(1, ENEMY_STATUS_CHANGE_TYPE::Balanced, RARITY::Common, 1)),
                ::testing::ElementsAre(Shown{{13, 0, 0, 0}, RARITY::Common}, Shown{{0, 0, 4, 0}, RARITY::Common},
                                       Shown{{0, 0, 0, 3}, RARITY::Common}));
    g.random.Push({30});
    EXPECT_THAT(Shape(g.Func().GetRewardStatusChange(1, ENEMY_STATUS_CHANGE_TYPE::Balanced, RARITY::Common, 1)),
                ::testing::ElementsAre(BASE_HP, BASE_ATK, BASE_DEF));
    EXPECT_EQ(g.random.Remaining(), 0u);
}

TEST(RewardFuncTest, ARankWithoutAGrowthRecordFails) {
    Growth g;
    EXPECT_THROW(g.Func().GetRewardStatusChange(0, ENEMY_STATUS_CHANGE_TYPE::Balanced, RARITY::Common, 1),
                 InputWrongException);
    EXPECT_THROW(g.Func().GetRewardStatusChange(6, ENEMY_STATUS_CHANGE_TYPE::Balanced, RARITY::Common, 1),
                 InputWrongException);
}

TEST(RewardFuncTest, GetStatusDataTakesOnlyTheNamedBaseAndScalesEachAdditionalValue) {
    Growth g;
    const auto& rec = g.data.ForRank(1);
    // The second argument names the one base to add: 1 attack, 2 defence, 3 none. The last three
    // multiply the additional values of HP, attack and defence, so the first call gives -5 HP and
    // 3 + 7 = 10 attack.
    EXPECT_EQ(RewardFunc::GetStatusData(rec, 1, -1, 1, 0), StatusData(-5, 0, 10, 0));
    EXPECT_EQ(RewardFunc::GetStatusData(rec, 3, 0, -2, 0), StatusData(0, 0, -14, 0));
    EXPECT_EQ(RewardFunc::GetStatusData(rec, 2, 0, 0, 2), StatusData(0, 0, 0, 24));
}

}  // namespace
}  // namespace qb
