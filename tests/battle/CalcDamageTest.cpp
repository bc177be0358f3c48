/*
 * Checks the number CalcDamage returns for an attack on a given defender, without fighting a
 * battle. Strike builds the attack; the defender supplies resistances, defence, HP and effects.
 * The cases go from the plain formula to what overrides or limits it: fixed damage, the aura's
 * cap, the immortal effect and the bound on element tags.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixtures.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using Defs::EFFECTS;
using Defs::ELEMENTS;
using test::Param;

Attack Strike(int32_t strength, std::vector<ELEMENTS> elements = {}, std::vector<EffectParameter> onOpponent = {}) {
    return Attack(strength, std::move(elements), std::move(onOpponent), {}, Defs::BATTLE_MOTION::slash, true);
}

TEST(CalcDamageTest, StrengthScaledByResistanceMinusDefenceNeverBelowZero) {
    test::RecordCharacter enemy;
    enemy.characterStatus.SetData(100, 5, 5);
    struct Case { Defs::REGIST_STRENGTH fire; int32_t strength; std::vector<ELEMENTS> elements; int32_t damage; };
    const Case cases[] = {
        {Defs::REGIST_STRENGTH::Middle, 20, {}, 15},
        {Defs::REGIST_STRENGTH::Middle, 20, {ELEMENTS::PENETRATION}, 20},  // defence ignored
        {Defs::REGIST_STRENGTH::Weak, 20, {ELEMENTS::FIRE}, 35},           // 20 x 256 / 128 - 5
        {Defs::REGIST_STRENGTH::Immune, 20, {ELEMENTS::FIRE}, 0},          // 20 x 32 / 128 - 5, floored
        {Defs::REGIST_STRENGTH::Strong, 21, {ELEMENTS::FIRE}, 5},          // 21 x 64 / 128 = 10 (truncated)
        {Defs::REGIST_STRENGTH::Weak, 20, {ELEMENTS::FIRE, ELEMENTS::FIRE}, 75},  // two tags: x 4
        {Defs::REGIST_STRENGTH::Immune, 23, {ELEMENTS::FIRE, ELEMENTS::PENETRATION}, 5},
        {Defs::REGIST_STRENGTH::Middle, 3, {}, 0},
    };
    // The same enemy serves for every case, so its fire resistance is set anew each time.
    // Penetration drops the defence but not the resistance: 23 x 32 / 128 is 5 after truncation,
    // and nothing is taken off.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << " / " << c.elements.size() << " tags");
        enemy.record.RegistStrength_Fire = c.fire;
        EXPECT_EQ(enemy.CalcDamage(Strike(c.strength, c.elements)), c.damage);
    }
}

TEST(CalcDamageTest, AFixedDamageEffectDecidesAloneButTheCapsStillApply) {
    auto tough = test::MakeCharacter(100, 5, 100);
    // The formula would give 500 - 100 = 400. The first damage effect decides instead: 7, not the
    // later 9 nor the sum of 16, and attackDown before it is passed over.
    EXPECT_EQ(tough->CalcDamage(Strike(500, {}, {Param(EFFECTS::attackDown, 1, 1), Param(EFFECTS::damage, 7, 1),
                                                 Param(EFFECTS::damage, 9, 1)})),
              7);
    // A cap of 0 brings even the fixed 7 down to 0.
    tough->GetEffects().push_back(Effect(EFFECTS::DarkLordAura, 0, 1));
    EXPECT_EQ(tough->CalcDamage(Strike(500, {}, {Param(EFFECTS::damage, 7, 1)})), 0);
}

TEST(CalcDamageTest, TheLastAuraSetsTheCap) {
    auto boss = test::MakeCharacter(500, 5, 0);
    boss->GetEffects().push_back(Effect(EFFECTS::DarkLordAura, 10, 1));
    boss->GetEffects().push_back(Effect(EFFECTS::DarkLordAura, 40, 1));
    // The cap is 40 from the later aura, not the smaller 10. A hit of 30 lies below it and passes
    // unchanged.
    EXPECT_EQ(boss->CalcDamage(Strike(100)), 40);
    EXPECT_EQ(boss->CalcDamage(Strike(30)), 30);
}

TEST(CalcDamageTest, AnImmortalDefenderKeepsOneHP) {
    auto c = test::MakeCharacter(20, 5, 0);
    c->AddSkillEffect(Effect(EFFECTS::immortal, 0, 3));
    c->characterStatus.SetHP(5);
    // The damage is limited to HP - 1: at 5 HP a hit of 100 does 4, a hit of 2 is untouched, and
    // at 1 HP nothing is left to take.
    EXPECT_EQ(c->CalcDamage(Strike(100)), 4);
    EXPECT_EQ(c->CalcDamage(Strike(2)), 2);
    c->characterStatus.SetHP(1);
    EXPECT_EQ(c->CalcDamage(Strike(100)), 0);
}

TEST(CalcDamageTest, TooManyTagsAreABrokenInvariant) {
    test::RecordCharacter enemy;
    enemy.record.RegistStrength_Thunder = Defs::REGIST_STRENGTH::Immune;
    EXPECT_EQ(enemy.CalcDamage(Strike(1000, std::vector<ELEMENTS>(4, ELEMENTS::THUNDER), {})), 0);  // 8 steps: factor 0
    // A fifth tag makes 10 steps, which is rejected with an exception instead of giving a damage
    // of 0.
    EXPECT_THROW((void)enemy.CalcDamage(Strike(1000, std::vector<ELEMENTS>(5, ELEMENTS::THUNDER), {})),
                 InputWrongException);
}

}  // namespace
}  // namespace qb
