/*
 * Checks the enumeration helpers in Defs, the rounding rule and two random sources, largely at
 * their boundary values. The tests share no state; the random ones make their own sources, one
 * kind seeded and the other given its draws in advance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/ScriptedRandomSource.h"
#include "host/services/RandomSource.h"
#include "rules/Defs.h"
#include "rules/RuleMath.h"

namespace qb {
namespace {

using Defs::EFFECTS;

TEST(DefsTest, SellValueIsHalfThePriceTowardZero) {
    struct Case { int32_t price, sell; };
    // Integer division drops the fraction: 5 gives 2, and -3 gives -1, where rounding down would
    // give -2.
    for (const Case c : {Case{1, 0}, {5, 2}, {0, 0}, {10, 5}, {-3, -1}}) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(Defs::GetSellValue(c.price), c.sell);
    }
}

TEST(DefsTest, CategoryListsHoldExactlyTheirMembers) {
    EXPECT_FALSE(Defs::IsBadStatus(EFFECTS::Stun));  // BlockBadStatus cannot keep Stun out
    EXPECT_TRUE(Defs::IsBadStatus(EFFECTS::Topple));
    for (EFFECTS e : {EFFECTS::registThunder, EFFECTS::registFire, EFFECTS::registIce, EFFECTS::registCurse})
        EXPECT_TRUE(Defs::IsGoodStatus(e)) << Defs::ToString(e);
    EXPECT_FALSE(Defs::IsDebuff(EFFECTS::silence));
    EXPECT_TRUE(Defs::IsDebuff(EFFECTS::weakenThunder));
    EXPECT_FALSE(Defs::IsAttackMotion(Defs::BATTLE_MOTION::debuff));
    EXPECT_FALSE(Defs::IsOnSelfMotion(Defs::BATTLE_MOTION::poison_buff));
    EXPECT_TRUE(Defs::IsOnSelfMotion(Defs::BATTLE_MOTION::heal));
    // Each effect sits in at most one of the four effect lists.
    for (int32_t v = 0; v < Defs::EFFECTS_COUNT; ++v) {
        const auto e = static_cast<EFFECTS>(v);
        // Each true counts as 1, so the sum is the number of lists that hold the effect.
        const int lists = Defs::IsBuff(e) + Defs::IsDebuff(e) + Defs::IsBadStatus(e) + Defs::IsGoodStatus(e);
        EXPECT_LE(lists, 1) << Defs::ToString(e);
    }
}

TEST(DefsTest, NamesAreSpeltAsTheMembersAndRoundTrip) {
    EXPECT_EQ(Defs::ToString(Defs::RANDOM_EVENT_ID::Infomation), "Infomation");
    EXPECT_EQ(Defs::ToString(Defs::ENEMY_NERF_TYPE::decrese_defence_30), "decrese_defence_30");
    EXPECT_EQ(Defs::ToString(Defs::ATTACKS::DarkLoadHeal), "DarkLoadHeal");
    EXPECT_EQ(static_cast<int32_t>(Defs::ATTACKS::SuperDance), 110);
    EXPECT_EQ(Defs::FromString<Defs::ENEMYS>("DaMoul2"), Defs::ENEMYS::DaMoul2);
    // Names are matched by case, and an unknown one gives an empty optional instead of an
    // exception.
    EXPECT_EQ(Defs::FromString<Defs::ENEMYS>("damoul2"), std::nullopt);
    EXPECT_EQ(Defs::ToString(static_cast<Defs::JOB_TYPE>(7)), "?");
    // RegistValue differs from the stored value: Weak is stored as 3 but gives -1, and Immune is
    // stored as 0 but gives 2.
    EXPECT_EQ(Defs::RegistValue(Defs::REGIST_STRENGTH::Weak), -1);
    EXPECT_EQ(Defs::RegistValue(Defs::REGIST_STRENGTH::Immune), 2);
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    struct Case { float in; int32_t out; };
    // 2.5 going to 2 while 3.5 goes to 4 tells this rule apart from rounding halves away from
    // zero.
    for (const Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-1.5f, -2}, {2.49f, 2}, {2.51f, 3}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundHalfEven(c.in), c.out);
    }
}

TEST(RandomSourceTest, SameSeedSameDrawsAndUpperBoundExcluded) {
    RandomSource a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = a.Range(3, 7);
        EXPECT_EQ(v, b.Range(3, 7));
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawLow |= v == 3;
        sawHigh |= v == 6;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range returns the lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(ScriptedRandomSourceTest, FailsLoudlyWhenOutOfValuesOrRange) {
    ScriptedRandomSource s{2, 9};
    EXPECT_EQ(s.Range(0, 3), 2);
    EXPECT_THROW(s.Range(0, 3), std::logic_error);  // 9 is outside R(0, 3)
    // The refused 9 is used up: it would fit this range, so the error shows that the script has
    // run out.
    EXPECT_THAT([&] { s.Range(0, 100); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("no scripted")));
}

}  // namespace
}  // namespace qb
