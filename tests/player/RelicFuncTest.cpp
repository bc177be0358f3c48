/*
 * Tests the relic rules as plain functions: each takes a list of relics, mostly with the character
 * that bears them, and returns a number or changes its arguments. RelicRecords builds the lists
 * and At builds a character with chosen HP, so a case needs only its numbers. Several rules add up
 * over copies of a relic while others count once, and the cases with duplicates pin down which.
 * One test goes through Character::GetAtk instead, to fix the order in which effects, relics and
 * the lower limit are applied.
 */
#include <gtest/gtest.h>

#include "battle/Character.h"
#include "persistence/FixedRunDifficulty.h"
#include "persistence/ManiacManager.h"
#include "player/RelicFunc.h"

namespace qb {
namespace {

using Defs::EFFECTS;
using Defs::ELEMENTS;
using Defs::RELICS;

// A catalogue with one record per identifier, each at the position of its number. Only ID is set;
// the other fields keep their defaults.
struct RelicRecords {
    RelicData data;
    RelicRecords() {
        for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
            RelicParameter p;
            p.ID = static_cast<RELICS>(i);
            data.RelicParameterList.push_back(p);
        }
    }
    RelicFunc::Relics Make(std::initializer_list<RELICS> ids) const {
        RelicFunc::Relics list;
        for (const auto id : ids) list.push_back(std::make_shared<Relic>(data.At(id)));
        return list;
    }
};
// Lives as long as the test program, because a Relic can point into the catalogue it was made
// from.
const RelicRecords RELIC_RECORDS;

// Attack and defence are 10 each. The HP is set after SetData so that the chosen value is the one
// that stays.
std::unique_ptr<Character> At(int32_t hp, int32_t hpMax) {
    auto c = std::make_unique<Character>();
    c->characterStatus.SetData(hpMax, 10, 10);
    c->characterStatus.SetHP(hp);
    return c;
}

// Returns the flat points first and the percentage second, both counted from zero.
std::pair<int32_t, int32_t> AtkPoints(const Character& c, const RelicFunc::Relics& relics) {
    int32_t add = 0, rate = 0;
    RelicFunc::CalcAtk(c, relics, add, rate);
    return {add, rate};
}

TEST(RelicFuncTest, ThreeInAnyDigitOfTheHPRaisesTheAttackRate) {
    const auto relics = RELIC_RECORDS.Make({RELICS::three_attackUp});
    struct Case { int32_t hp, rate; };
    // Several threes still count once: 333 gives 30, not 90. A negative HP gives nothing, even
    // though -3 contains the digit.
    for (const Case c : {Case{13, 30}, {30, 30}, {103, 30}, {3, 30}, {333, 30}, {0, 0}, {12, 0}, {100, 0}, {-3, 0}}) {
        SCOPED_TRACE(c.hp);
        EXPECT_EQ(AtkPoints(*At(c.hp, 500), relics).second, c.rate);
    }
}

TEST(RelicFuncTest, EveryAttackRelicCountsWhateverComesBeforeIt) {
    const auto relics = RELIC_RECORDS.Make({RELICS::three_attackUp, RELICS::attackUp, RELICS::attackUp,
                                            RELICS::attackUpRate, RELICS::defenceUp});
    // Two attackUp give 3 points each, so 6. The rate is 30 for the 3 in 23 plus 10 from
    // attackUpRate, and defenceUp adds nothing to the attack.
    EXPECT_EQ(AtkPoints(*At(23, 40), relics), std::make_pair(6, 40));
}

TEST(RelicFuncTest, PinchMeansFourTimesHPAtMostTheMaximum) {
    const auto relics = RELIC_RECORDS.Make({RELICS::pinch_attackUp});
    struct Case { int32_t hp, hpMax, rate; };
    // Shows the limit from both sides: 4 x 10 = 40 passes for a maximum of 40 or 41, while 4 x 11
    // = 44 fails for both. An HP of 0 also counts as a pinch.
    for (const Case c : {Case{10, 40, 20}, {11, 40, 0}, {10, 41, 20}, {11, 41, 0}, {0, 40, 20}}) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.hpMax);
        EXPECT_EQ(AtkPoints(*At(c.hp, c.hpMax), relics).second, c.rate);
    }
}

TEST(RelicFuncTest, ADebuffOnTheBearerRaisesTheAttackRate) {
    const auto relics = RELIC_RECORDS.Make({RELICS::debuff_attackUp});
    auto c = At(20, 20);
    EXPECT_EQ(AtkPoints(*c, relics).second, 0);
    c->AddSkillEffect(Effect(EFFECTS::poison, 0, 3));  // a bad status is no debuff
    EXPECT_EQ(AtkPoints(*c, relics).second, 0);
    c->AddSkillEffect(Effect(EFFECTS::weakenIce, 1, 3));
    EXPECT_EQ(AtkPoints(*c, relics).second, 20);
}

TEST(RelicFuncTest, FullHPDefenceStopsAtTheFirstDamageAndReturnsAfterAFullHeal) {
    const auto relics = RELIC_RECORDS.Make({RELICS::hpMax_defenceUp, RELICS::defenceUp, RELICS::defenceUpRate});
    auto c = At(30, 30);
    int32_t add = 0, rate = 0;
    RelicFunc::CalcDef(*c, relics, add, rate);
    EXPECT_EQ(add, 3);
    // 20 for full HP plus 10 from defenceUpRate; at 29 of 30 HP only the 10 remain.
    EXPECT_EQ(rate, 30);
    c->ChangeHP(-1, Defs::DAMAGE_TYPE::normal);
    // The results come back through these two variables, so they are cleared before each call to
    // keep an earlier sum out of the next check.
    add = rate = 0;
    RelicFunc::CalcDef(*c, relics, add, rate);
    EXPECT_EQ(rate, 10);
    // The heal of 99 is cut at the maximum, which makes the HP full again and brings the 20 back.
    c->ChangeHP(99, Defs::DAMAGE_TYPE::heal);
    add = rate = 0;
    RelicFunc::CalcDef(*c, relics, add, rate);
    EXPECT_EQ(rate, 30);
}

TEST(RelicFuncTest, RelicPointsJoinTheRateAfterTheEffectsAndBeforeTheFloor) {
    auto c = At(20, 20);
    c->characterStatus.SetATK(100);
    c->AddSkillEffect(Effect(EFFECTS::attackDownRatio, 30, 3));
    c->AddRelic(std::make_shared<Relic>(RELIC_RECORDS.data.At(RELICS::attackUpRate)));
    // 100 - 30 + 10 = 80 percent of 100. The relic's 10 joins the sum of percentages and is not
    // multiplied on afterwards.
    EXPECT_EQ(c->GetAtk(), 80);
    c->AddSkillEffect(Effect(EFFECTS::attackDownRatio, 50, 3));  // 100 - 80 + 10 = 30, floored to 50
    EXPECT_EQ(c->GetAtk(), 50);
    c->AddRelic(std::make_shared<Relic>(RELIC_RECORDS.data.At(RELICS::attackUp)));
    // The 3 flat points are added before the rate: 103 at 50 percent is 51.5, cut to 51. Added
    // afterwards they would give 53.
    EXPECT_EQ(c->GetAtk(), 51);
}

TEST(RelicFuncTest, ElementResistanceRelicsByElement) {
    struct Case { RELICS relic; ELEMENTS element; int32_t value; };
    for (const Case c : {Case{RELICS::fireRegist, ELEMENTS::FIRE, 1}, {RELICS::fireRegist, ELEMENTS::ICE, 0},
                         {RELICS::iceRegist, ELEMENTS::ICE, 1}, {RELICS::thunderRegist, ELEMENTS::THUNDER, 1},
                         {RELICS::curseRegist, ELEMENTS::CURSE, 1}, {RELICS::priest, ELEMENTS::CURSE, 1},
                         {RELICS::priest, ELEMENTS::FIRE, 0}, {RELICS::cursed_skull, ELEMENTS::CURSE, -1},
                         {RELICS::curse_fire, ELEMENTS::FIRE, -1}, {RELICS::curse_ice, ELEMENTS::ICE, -1},
                         {RELICS::curse_thunder, ELEMENTS::THUNDER, -1}, {RELICS::curse_thunder, ELEMENTS::FIRE, 0},
                         {RELICS::fireRegist, ELEMENTS::PENETRATION, 0}}) {
        SCOPED_TRACE(testing::Message() << Defs::ToString(c.relic) << " / " << Defs::ToString(c.element));
        EXPECT_EQ(RelicFunc::CalcElementRegistValue(*At(20, 20), RELIC_RECORDS.Make({c.relic}), {c.element}), c.value);
    }
    // Resistance and curse cancel out: 1 - 1 = 0.
    EXPECT_EQ(RelicFunc::CalcElementRegistValue(*At(20, 20), RELIC_RECORDS.Make({RELICS::fireRegist, RELICS::curse_fire}),
                                                {ELEMENTS::FIRE}),
              0);
}

TEST(RelicFuncTest, PinchElementResistanceCountsOnceForTheThreeElements) {
    const auto relics = RELIC_RECORDS.Make({RELICS::pinch_elementRegist});
    // An attack with three elements still gets one step, not three. 4 x 5 = 20 just meets the
    // pinch limit, while 6 HP below gives 24 and misses it.
    EXPECT_EQ(RelicFunc::CalcElementRegistValue(*At(5, 20), relics, {ELEMENTS::FIRE, ELEMENTS::ICE, ELEMENTS::THUNDER}), 1);
    EXPECT_EQ(RelicFunc::CalcElementRegistValue(*At(5, 20), relics, {ELEMENTS::CURSE}), 0);
    EXPECT_EQ(RelicFunc::CalcElementRegistValue(*At(6, 20), relics, {ELEMENTS::FIRE}), 0);
}

TEST(RelicFuncTest, AilmentResistanceIsOneStepPerGuardingRelic) {
    const auto relics = RELIC_RECORDS.Make({RELICS::silenceRegist, RELICS::silenceRegist, RELICS::paralyzeRegist,
                                            RELICS::poisonRegist, RELICS::darknessRegist});
    const auto c = At(20, 20);
    // Copies add up, so two silenceRegist give two steps.
    EXPECT_EQ(RelicFunc::GetEffectRegistValue(*c, relics, EFFECTS::silence), 2);
    EXPECT_EQ(RelicFunc::GetEffectRegistValue(*c, relics, EFFECTS::paralyze), 1);
    EXPECT_EQ(RelicFunc::GetEffectRegistValue(*c, relics, EFFECTS::poison), 1);
    EXPECT_EQ(RelicFunc::GetEffectRegistValue(*c, relics, EFFECTS::darkness), 1);
    EXPECT_EQ(RelicFunc::GetEffectRegistValue(*c, relics, EFFECTS::Topple), 0);
}

TEST(RelicFuncTest, PricesFollowTheSaleRelicsAndTheManiacItemValue) {
    const FixedRunDifficulty hard{Defs::DIFFICULTY_TYPE::hard, 0};
    const FixedRunDifficulty level2{Defs::DIFFICULTY_TYPE::maniac, 2};
    const ManiacManager none{hard}, itemValue{level2};
    struct Case { int32_t price, sales; bool maniac; int32_t paid; };
    // At level 2 the expected sums follow from raising the price to at least 25, then adding 20
    // percent; each sale takes off 20 points of the same percentage. 10 with one sale is 25 x 100%
    // = 25, 100 with two is 100 x 80% = 80, and 26 is 31.2, cut to 31. Without the maniac rule,
    // five sales bring any price to 0.
    for (const Case c : {Case{10, 1, false, 8}, {10, 0, true, 30}, {100, 2, true, 80}, {10, 1, true, 25},
                         {26, 0, true, 31}, {25, 0, true, 30}, {0, 0, true, 30}, {77, 5, false, 0}, {7, 0, false, 7}}) {
        SCOPED_TRACE(testing::Message() << c.price << " with " << c.sales << " sales");
        EquipParameter record;
        record.Price = c.price;
        const Equip goods(record);
        RelicFunc::Relics relics;
        for (int32_t i = 0; i < c.sales; ++i) relics.push_back(std::make_shared<Relic>(RELIC_RECORDS.data.At(RELICS::getSale)));
        EXPECT_EQ(RelicFunc::GetFixedPrice(*At(20, 20), relics, goods, c.maniac ? itemValue : none), c.paid);
    }
}

TEST(RelicFuncTest, EffectTimesChangeOnlyForBuffsAndDebuffs) {
    const auto relics = RELIC_RECORDS.Make({RELICS::buffPlusOneTurn, RELICS::debuffMinusOneTurn});
    const auto twice = RELIC_RECORDS.Make({RELICS::buffPlusOneTurn, RELICS::buffPlusOneTurn,
                                           RELICS::debuffMinusOneTurn, RELICS::debuffMinusOneTurn});
    struct Case { EFFECTS type; int32_t time; const RelicFunc::Relics* relics; int32_t after; };
    // Each copy moves the time by one turn, but a debuff never drops below 1: 4 - 2 = 2, while 2 -
    // 2 stays at 1. Poison and Stun are neither buffs nor debuffs here and keep their time.
    for (const Case c : {Case{EFFECTS::attackUp, 3, &relics, 4}, {EFFECTS::defenceUpRatio, 3, &twice, 5},
                         {EFFECTS::attackDown, 1, &relics, 1}, {EFFECTS::weakenFire, 4, &twice, 2},
                         {EFFECTS::weakenFire, 2, &twice, 1}, {EFFECTS::poison, 3, &twice, 3},
                         {EFFECTS::Stun, 2, &twice, 2}}) {
        SCOPED_TRACE(Defs::ToString(c.type));
        Effect e(c.type, 1, c.time);
        RelicFunc::FixSkillTime(*At(20, 20), *c.relics, e);
        EXPECT_EQ(e.GetEffectTime(), c.after);
    }
}

TEST(RelicFuncTest, AfterBattleHealIsATenthOfTheMaximumPerRelic) {
    struct Case { int32_t hpMax, copies, healed; };
    // The tenth is cut to a whole number for each relic before adding: 25 gives 2, and two copies
    // give 4, not 5. A maximum of 9 gives nothing.
    for (const Case c : {Case{9, 1, 0}, {25, 1, 2}, {25, 2, 4}, {25, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.hpMax << " x" << c.copies);
        // Starting at 1 HP leaves enough room that the maximum can't hide part of the heal.
        auto chara = At(1, c.hpMax);
        RelicFunc::Relics relics;
        for (int32_t i = 0; i < c.copies; ++i)
            relics.push_back(std::make_shared<Relic>(RELIC_RECORDS.data.At(RELICS::afterBattleRegan)));
        RelicFunc::CheckAfterBattleEffect(*chara, relics);
        EXPECT_EQ(chara->GetHP(), 1 + c.healed);
    }
}

TEST(RelicFuncTest, RogueMoneyAndWarriorStepHeal) {
    EXPECT_EQ(RelicFunc::GainFixedMoney(15, RELIC_RECORDS.Make({RELICS::rogue})), 16);
    EXPECT_EQ(RelicFunc::GainFixedMoney(15, RELIC_RECORDS.Make({})), 15);
    // The 10 percent shares are not cut after each copy: 15 would become 16 and then 17, but the
    // result has to be 18.
    EXPECT_EQ(RelicFunc::GainFixedMoney(15, RELIC_RECORDS.Make({RELICS::rogue, RELICS::rogue})), 18);
    EXPECT_EQ(RelicFunc::GainHPOnMove(RELIC_RECORDS.Make({RELICS::warrior})), 2);
    // A second warrior relic adds nothing, in contrast to the rogue's money.
    EXPECT_EQ(RelicFunc::GainHPOnMove(RELIC_RECORDS.Make({RELICS::warrior, RELICS::warrior})), 2);
    EXPECT_EQ(RelicFunc::GainHPOnMove(RELIC_RECORDS.Make({RELICS::rogue})), 0);
}

TEST(RelicFuncTest, OnlyHpUpHasAGainEffectAndItAppliesPerCopy) {
    auto c = At(10, 20);
    // Each copy adds 10 to both values: the maximum goes 20, 30, 40 and the HP 10, 20, 30. The
    // list from Make is a temporary that lives to the end of the statement, long enough for the
    // call.
    RelicFunc::OnGetEffect(*c, *RELIC_RECORDS.Make({RELICS::hpUp})[0]);
    RelicFunc::OnGetEffect(*c, *RELIC_RECORDS.Make({RELICS::hpUp})[0]);
    RelicFunc::OnGetEffect(*c, *RELIC_RECORDS.Make({RELICS::phoenix})[0]);
    EXPECT_EQ(c->GetHPMax(), 40);
    EXPECT_EQ(c->GetHP(), 30);
}

}  // namespace
}  // namespace qb
