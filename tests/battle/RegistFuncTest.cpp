/*
 * These tests pin down how resistance is counted in steps and turned into rates. Steps come from
 * strengths, active effects, equipment, enemy records and relics, and a positive step means less
 * damage. RegistFunc holds the conversions and one element sum per kind of source, while the
 * character adds up its own sources and then converts the result. The sums differ in two ways that
 * are easy to mix up: whether an element listed twice counts twice, and whether the result is
 * clamped.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixtures.h"
#include "battle/RegistFunc.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using Defs::EFFECTS;
using Defs::ELEMENTS;
using Defs::REGIST_STRENGTH;

// The factor is 128 at step 0, which stands for unchanged damage, and follows 2 to the power of (7
// - r): step -8 gives 2^15 = 32768 and step 7 gives 1. At step 8 the halving runs out and leaves
// 0. Steps outside -8 to 8 throw.
TEST(RegistFuncTest, EachStepHalvesOrDoublesTheFactor) {
    struct Case { int32_t r, factor; };
    for (const Case c : {Case{-8, 32768}, {-2, 512}, {-1, 256}, {0, 128}, {1, 64}, {2, 32}, {3, 16}, {4, 8},
                         {7, 1}, {8, 0}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(RegistFunc::RegistValueToDamagePercent(c.r), c.factor);
    }
    EXPECT_THROW(RegistFunc::RegistValueToDamagePercent(9), InputWrongException);
    EXPECT_THROW(RegistFunc::RegistValueToDamagePercent(-9), InputWrongException);
}

// On the same scale 128 is the full chance. Step 1 halves it to 64, two or more steps remove it,
// and a weakness doesn't raise it above 128.
TEST(RegistFuncTest, EffectChanceIsNoneHalfOrWhole) {
    struct Case { int32_t r, percent; };
    for (const Case c : {Case{5, 0}, {2, 0}, {1, 64}, {0, 128}, {-1, 128}, {-4, 128}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(RegistFunc::RegistValueToEffectPercent(c.r), c.percent);
    }
}

TEST(RegistFuncTest, StrengthsCountAsTwoMinusTheirValue) {
    EXPECT_EQ(RegistFunc::GetRegistValue(REGIST_STRENGTH::Immune), 2);
    EXPECT_EQ(RegistFunc::GetRegistValue(REGIST_STRENGTH::Strong), 1);
    EXPECT_EQ(RegistFunc::GetRegistValue(REGIST_STRENGTH::Middle), 0);
    EXPECT_EQ(RegistFunc::GetRegistValue(REGIST_STRENGTH::Weak), -1);
    // Values just past either end throw; without that check, -1 would count as 3 steps, more than
    // Immune.
    EXPECT_THROW(RegistFunc::GetRegistValue(static_cast<REGIST_STRENGTH>(4)), NotImplementedError);
    EXPECT_THROW(RegistFunc::GetRegistValue(static_cast<REGIST_STRENGTH>(-1)), NotImplementedError);
}

// Fire listed twice still gives 1. Fire and ice together give 1 - 2 = -1, because a weakening
// effect subtracts its value. The attackUp effect is no resistance, so its 9 never shows up in a
// sum.
TEST(RegistFuncTest, EffectsCountEachElementKindOnce) {
    const std::vector<Effect> effects{Effect(EFFECTS::registFire, 1, 2), Effect(EFFECTS::weakenIce, 2, 2),
                                      Effect(EFFECTS::registCurse, 3, 2), Effect(EFFECTS::attackUp, 9, 2)};
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::FIRE, ELEMENTS::FIRE}, effects), 1);
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::FIRE, ELEMENTS::ICE}, effects), -1);
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::CURSE}, effects), 3);
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::PENETRATION, ELEMENTS::THUNDER}, effects), 0);
}

TEST(RegistFuncTest, AnEmptyEquipmentGivesNoResistance) {
    EquipParameter p;
    p.RegistStrength_Fire = REGIST_STRENGTH::Immune;
    p.RegistStrength_Curse = REGIST_STRENGTH::Weak;
    // Immune fire gives 2, weak curse gives -1 and penetration has no resistance, so the sum is 1.
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::FIRE, ELEMENTS::CURSE, ELEMENTS::PENETRATION}, Equip(p)), 1);
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::FIRE}, Equip()), 0);
}

// Here repeats do count, unlike in the sum over effects: fire twice and thunder once give 2 + 2 +
// 1 = 5, and weak ice twice gives -2.
TEST(RegistFuncTest, AnEnemyHasNoResistanceAgainstCurseOrPenetrationAndIsNotClamped) {
    EnemyParameter e;
    e.RegistStrength_Fire = REGIST_STRENGTH::Immune;
    e.RegistStrength_Ice = REGIST_STRENGTH::Weak;
    e.RegistStrength_Thunder = REGIST_STRENGTH::Strong;
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::FIRE, ELEMENTS::FIRE, ELEMENTS::THUNDER}, e), 5);
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::ICE, ELEMENTS::ICE}, e), -2);
    EXPECT_EQ(RegistFunc::GetElementRegistValue({ELEMENTS::CURSE, ELEMENTS::PENETRATION}, e), 0);
}

TEST(RegistFuncTest, APlayersStepsPerElementAreClampedThenSummedOverTheList) {
    EquipData equips;
    for (int32_t i = 0; i < 2; ++i) {
        EquipParameter p;
        p.ID = i;
        p.RegistStrength_Fire = REGIST_STRENGTH::Immune;
        p.RegistStrength_Ice = REGIST_STRENGTH::Immune;
        equips.EquipParameterList.push_back(p);
    }
    // Fire collects 2 + 2 from the two equips and 1 from the effect, which makes 5; ice collects
    // 4. Each element is clamped to 2 before the list is added up, so fire with ice gives 4. A
    // clamp on the final sum would give 2 instead.
    auto armoured = test::MakeCharacter(20, 5, 1);
    armoured->AddEquip(std::make_shared<Equip>(equips.At(0)));
    armoured->AddEquip(std::make_shared<Equip>(equips.At(1)));
    armoured->AddSkillEffect(Effect(EFFECTS::registFire, 1, 3));
    EXPECT_EQ(armoured->GetElementRegistValue({ELEMENTS::FIRE}), 2);               // 5 clamped
    EXPECT_EQ(armoured->GetElementRegistValue({ELEMENTS::FIRE, ELEMENTS::ICE}), 4);  // each clamped, then summed
    // Two steps halve 128 twice, which gives 32.
    EXPECT_EQ(armoured->GetElementDamageRate({ELEMENTS::FIRE}), 32);

    auto weakened = test::MakeCharacter(20, 5, 1);
    weakened->AddSkillEffect(Effect(EFFECTS::weakenFire, 5, 3));
    EXPECT_EQ(weakened->GetElementRegistValue({ELEMENTS::FIRE}), -2);  // -5 clamped
    // The clamp also holds at the weak end: -2 doubles 128 twice to 512, where -5 would have given
    // 4096.
    EXPECT_EQ(weakened->GetElementDamageRate({ELEMENTS::FIRE}), 512);
    EXPECT_EQ(weakened->GetElementRegistValue({}), 0);
}

TEST(RegistFuncTest, EffectResistanceOfAPlayerIsEquipmentPlusRelicsUnclamped) {
    test::RelicCatalogue relics;
    EquipData equips;
    for (int32_t i = 0; i < 2; ++i) {
        EquipParameter p;
        p.ID = i;
        p.RegistStrength_Poison = REGIST_STRENGTH::Immune;
        equips.EquipParameterList.push_back(p);
    }
    auto c = test::MakeCharacter(20, 5, 1);
    c->AddEquip(std::make_shared<Equip>(equips.At(0)));
    c->AddEquip(std::make_shared<Equip>(equips.At(1)));
    c->AddRelic(relics.Make(Defs::RELICS::poisonRegist));
    // Two immune equips give 4 steps and the relic adds 1. The sum stays at 5 because effect
    // resistance has no clamp, and any value from 2 up already brings the rate to 0.
    EXPECT_EQ(c->GetEffectRegistValue(Effect(EFFECTS::poison, 0, 1)), 5);
    EXPECT_EQ(c->GetEffectRate(Effect(EFFECTS::poison, 0, 1)), 0);
    // Nothing worn or carried here resists Topple or death, so the steps are 0 and the rate is the
    // full 128.
    EXPECT_EQ(c->GetEffectRegistValue(Effect(EFFECTS::Topple, 0, 1)), 0);
    EXPECT_EQ(c->GetEffectRate(Effect(EFFECTS::death, 0, 1)), 128);
}

}  // namespace
}  // namespace qb
