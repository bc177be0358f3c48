/*
 * Tests the preview of one action, which is worked out completely in the constructor. It takes the
 * attack from the skill, or the normal attack when the skill is null, then settles damage,
 * accuracy, the hit draw and whether the blow is lethal. Building a preview is not free of side
 * effects: it uses up random numbers and applies the attacker's reset effects. Scripted draws make
 * the outcome fixed, and a change in the order of the draws shows up as a failed test.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixtures.h"
#include "battle/DamageForeseeData.h"
#include "host/null/ScriptedRandomSource.h"
#include "persistence/FixedRunDifficulty.h"
#include "persistence/ManiacManager.h"
#include "player/Skill.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using Condition = DamageForeseeData::AttackCondition;
using Defs::EFFECTS;
using test::MakeCharacter;
using test::Param;

// The manager is built from this object, so this one must stay first: objects in one source file
// are initialised in the order they are written.
const FixedRunDifficulty NORMAL_RUN{Defs::DIFFICULTY_TYPE::normal, 0};
const ManiacManager NO_MANIAC{NORMAL_RUN};

TEST(DamageForeseeDataTest, AccuracyIsDodgeOfTheDefenderTimesAccuracyOfTheAttacker) {
    auto attacker = MakeCharacter(20, 10, 0);
    auto defender = MakeCharacter(20, 5, 3);
    attacker->AddSkillEffect(Effect(EFFECTS::darkness, 20, 3));
    defender->AddSkillEffect(Effect(EFFECTS::dodgeUp, 30, 3));
    struct Case { int32_t draw; Condition condition; };
    // 100 - 30 = 70 and 100 - 20 = 80 give 70 x 80 / 100 = 56. A draw below that hits, so 55 is
    // the last hit and 56 the first miss. The damage of 10 - 3 = 7 is filled in for both, so
    // damageAmount alone does not say that the blow landed.
    for (const Case c : {Case{55, Condition::Succeeded}, {56, Condition::Missed}}) {
        SCOPED_TRACE(c.draw);
        ScriptedRandomSource random{c.draw};
        const DamageForeseeData preview(*attacker, *defender, nullptr, random);
        EXPECT_EQ(preview.accuracyPercentage, 56);
        EXPECT_EQ(preview.damageAmount, 7);
        EXPECT_EQ(preview.GetAttackCondition(), c.condition);
        EXPECT_EQ(preview.GetMotion(), Defs::BATTLE_MOTION::slash);
        EXPECT_FALSE(preview.lethal);  // below 100 %, whatever the damage
    }
}

TEST(DamageForeseeDataTest, DodgeAboveOneHundredMakesEveryActionMiss) {
    auto attacker = MakeCharacter(20, 10, 0);
    auto defender = MakeCharacter(20, 5, 0);
    defender->AddSkillEffect(Effect(EFFECTS::dodgeUp, 120, 3));
    ScriptedRandomSource random{0};
    const DamageForeseeData preview(*attacker, *defender, nullptr, random);
    // (100 - 120) x 100 / 100 is kept as -20 and not raised to 0. Even the lowest draw, 0, is not
    // below it, so the action cannot hit.
    EXPECT_EQ(preview.accuracyPercentage, -20);
    EXPECT_EQ(preview.GetAttackCondition(), Condition::Missed);
}

TEST(DamageForeseeDataTest, LethalNeedsFullAccuracyAndDamageReachingTheHP) {
    auto attacker = MakeCharacter(20, 15, 0);
    auto defender = MakeCharacter(10, 5, 5);
    ScriptedRandomSource random{99};
    const DamageForeseeData preview(*attacker, *defender, nullptr, random);
    // 15 - 5 = 10 equals the defender's HP, and reaching it is enough. Full accuracy also lets the
    // draw of 99 hit.
    EXPECT_EQ(preview.damageAmount, 10);
    EXPECT_TRUE(preview.lethal);
    EXPECT_TRUE(preview.attackSucceeded);
    // A plain write that goes past the maximum of 10. One more point of HP than damage is enough
    // to make the preview not lethal.
    defender->characterStatus.SetHP(11);
    ScriptedRandomSource again{0};
    EXPECT_FALSE(DamageForeseeData(*attacker, *defender, nullptr, again).lethal);
}

TEST(DamageForeseeDataTest, ASelfBuffCannotMissAndDrawsNothing) {
    SkillParameter record;
    record.Power = 0;
    record.EffectToSelf = {Param(EFFECTS::attackUp, 3, 2)};
    record.Motion = Defs::BATTLE_MOTION::buff;
    const Skill skill(record, NO_MANIAC);
    auto attacker = MakeCharacter(20, 10, 0);
    auto defender = MakeCharacter(20, 5, 0);
    // A dodge of 100 would make any action that draws for a hit miss. With no power and an effect
    // for the user only, the hit is not drawn for at all.
    defender->AddSkillEffect(Effect(EFFECTS::dodgeUp, 100, 3));
    ScriptedRandomSource random;  // fails loudly if anything is drawn
    const DamageForeseeData preview(*attacker, *defender, &skill, random);
    EXPECT_EQ(preview.GetAttackCondition(), Condition::Succeeded);
    EXPECT_FALSE(preview.attack->isDamageSkill);
    EXPECT_EQ(preview.attack->additionalEffectToSelf.size(), 1u);
    EXPECT_EQ(preview.GetMotion(), Defs::BATTLE_MOTION::buff);
}

TEST(DamageForeseeDataTest, AnAttackerThatCannotActReadsCannotActButStillConsumesItsResets) {
    auto attacker = MakeCharacter(20, 10, 0);
    auto defender = MakeCharacter(20, 5, 0);
    attacker->AddSkillEffect(Effect(EFFECTS::paralyze, 0, 2));
    attacker->AddSkillEffect(Effect(EFFECTS::attackUp, 5, 3));
    attacker->AddSkillEffect(Effect(EFFECTS::resetBuffs, 0, 1));
    // Without this the stored canAct would still be true and the paralyzed attacker would go on to
    // draw from the empty script.
    attacker->CheckSkillEffects();
    ScriptedRandomSource random;
    const DamageForeseeData preview(*attacker, *defender, nullptr, random);
    EXPECT_EQ(preview.GetAttackCondition(), Condition::CannotAct);
    EXPECT_EQ(preview.GetMotion(), Defs::BATTLE_MOTION::none);
    // There is no attack in this case, so callers must look at the condition before they use the
    // optional.
    EXPECT_FALSE(preview.attack.has_value());
    EXPECT_EQ(preview.damageAmount, 0);
    // resetBuffs removed attackUp and then left itself, since its time was 1. paralyze is not a
    // buff and stays.
    ASSERT_EQ(attacker->GetEffects().size(), 1u);
    EXPECT_EQ(attacker->GetEffects()[0].effecttype, EFFECTS::paralyze);
    // An empty preview reads the same as an attacker that cannot act.
    EXPECT_EQ(DamageForeseeData().GetAttackCondition(), Condition::CannotAct);
}

TEST(DamageForeseeDataTest, ResetEffectsClearTheirListsAndLeaveOnlyWhenTheirTimeIsUp) {
    auto attacker = MakeCharacter(20, 10, 0);
    auto defender = MakeCharacter(20, 5, 0);
    attacker->AddSkillEffect(Effect(EFFECTS::resetGoodStatus, 0, 3));
    attacker->AddSkillEffect(Effect(EFFECTS::damage, 4, 1));
    attacker->AddSkillEffect(Effect(EFFECTS::registFire, 1, 3));
    attacker->AddSkillEffect(Effect(EFFECTS::attackUp, 5, 3));
    ScriptedRandomSource random{0};
    const DamageForeseeData preview(*attacker, *defender, nullptr, random);
    std::vector<EFFECTS> left;
    for (const auto& e : attacker->GetEffects()) left.push_back(e.effecttype);
    // resetGoodStatus had three turns and is still there, unlike the reset with one turn in the
    // test above. registFire was cleared, and the damage entry is gone too.
    EXPECT_EQ(left, (std::vector<EFFECTS>{EFFECTS::resetGoodStatus, EFFECTS::attackUp}));
    // 10 from the attacker plus 5 from attackUp against a defence of 0; the 4 of the damage entry
    // adds nothing.
    EXPECT_EQ(preview.damageAmount, 15);  // the buff still counted: only good statuses were reset
}

TEST(DamageForeseeDataTest, OnHitDrawsComeBeforeTheHitDraw) {
    EquipData equips;
    EquipParameter p;
    p.OnHitEffect = {Param(EFFECTS::poison, 0, 2), Param(EFFECTS::darkness, 10, 2)};
    p.OnHitEffectPercent = {100, 0};
    equips.EquipParameterList.push_back(p);
    auto attacker = MakeCharacter(20, 10, 0);
    auto defender = MakeCharacter(20, 5, 0);
    attacker->AddEquip(std::make_shared<Equip>(equips.At(0)));
    // One draw for each on-hit entry and then one for the hit. Entries with a chance of 100 or 0
    // draw as well: 10 is below 100, 20 is not below 0, and 30 decides the hit.
    ScriptedRandomSource random{10, 20, 30};
    const DamageForeseeData preview(*attacker, *defender, nullptr, random);
    ASSERT_EQ(random.History().size(), 3u);
    EXPECT_EQ(random.History()[2].value, 30);  // the hit draw is the last one
    ASSERT_EQ(preview.attack->additionalEffectToOpponent.size(), 1u);
    EXPECT_TRUE(preview.attackSucceeded);
}

TEST(DamageForeseeDataTest, AnAttackWithNoStrengthButAnEffectForTheOpponentCanMiss) {
    SkillParameter record;
    record.Power = 0;
    record.EffectToOpponent = {Param(EFFECTS::poison, 0, 3)};
    const Skill skill(record, NO_MANIAC);
    auto attacker = MakeCharacter(20, 10, 0);
    auto defender = MakeCharacter(20, 5, 0);
    attacker->AddSkillEffect(Effect(EFFECTS::darkness, 50, 3));
    // An effect for the opponent makes the action draw even without power. Accuracy is 100 - 50 =
    // 50, and a draw of 50 is not below it.
    ScriptedRandomSource random{50};
    const DamageForeseeData preview(*attacker, *defender, &skill, random);
    EXPECT_EQ(preview.GetAttackCondition(), Condition::Missed);
}

TEST(DamageForeseeDataTest, ASkillScalesWithTheStatItNamesMultiplyingFirst) {
    auto c = MakeCharacter(20, 7, 12);
    SkillParameter skill;
    skill.Power = 150;
    skill.Element = {Defs::ELEMENTS::ICE};
    skill.EffectToOpponent = {Param(EFFECTS::attackDown, 2, 2)};
    skill.Motion = Defs::BATTLE_MOTION::ice;
    // Works from the character and the record alone, with no random source, so no hit or on-hit
    // draw happens at this stage.
    const Attack byAtk = DamageForeseeData::CreateSkillAttack(*c, skill);
    EXPECT_EQ(byAtk.strength, 10);  // 7 x 150 / 100, not 7 x 1
    EXPECT_TRUE(byAtk.isDamageSkill);
    EXPECT_EQ(byAtk.elements, std::vector<Defs::ELEMENTS>{Defs::ELEMENTS::ICE});
    EXPECT_EQ(byAtk.additionalEffectToOpponent.size(), 1u);
    EXPECT_EQ(byAtk.battleMotion, Defs::BATTLE_MOTION::ice);
    skill.RefAbility = Defs::SKILL_ATTACK_REF_ABILITY::standard_def;
    // The same power now applies to defence: 12 x 150 / 100.
    EXPECT_EQ(DamageForeseeData::CreateSkillAttack(*c, skill).strength, 18);
    // A value with no case of its own raises an error instead of quietly falling back to attack.
    skill.RefAbility = static_cast<Defs::SKILL_ATTACK_REF_ABILITY>(2);
    EXPECT_THROW(DamageForeseeData::CreateSkillAttack(*c, skill), NotImplementedError);
}

}  // namespace
}  // namespace qb
