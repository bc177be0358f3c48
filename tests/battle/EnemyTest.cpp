/*
 * Checks an Enemy from its construction through its choice of attacks to saving and restoring. An
 * EnemyWorld supplies what the enemy depends on, and the test sets the difficulty, attack data and
 * draws in it before building the enemy, because the constructor already makes a first choice and
 * uses a draw for it. Later choices go through EndTurn, DecideNextAttack or an arriving silence.
 * The bound of a draw equals the summed weight of the candidates, so the draw history shows which
 * attacks were considered.
 */
#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EnemyFixtures.h"
#include "battle/Effect.h"
#include "battle/Enemy.h"
#include "rules/DataFileError.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Defs::ATTACKS;
using Defs::DIFFICULTY_TYPE;
using Defs::ELEMENTS;
using Defs::ENEMY_NERF_TYPE;
using Defs::RARITY;
using test::EnemyWorld;
using test::MakeEnemyRecord;

// A record with one attack of weight 1 (the constructor's first choice then needs one draw, 0).
EnemyParameter Plain(int32_t hp, int32_t atk, int32_t def) {
    return MakeEnemyRecord(0, hp, atk, def, {{ATTACKS::Standard, 1, 0}});
}

// Scripts the constructor's draw and moves the record into the world, where it stays in place for
// as long as the enemy refers to it. The world must therefore outlive the enemy. Draws pushed
// before this call would be used by the constructor first.
std::unique_ptr<Enemy> Make(EnemyWorld& w, EnemyParameter record, int32_t baseRank = 1) {
    w.random.Push(0);
    return std::make_unique<Enemy>(w.Keep(std::move(record)), baseRank, w.Context());
}

// One row of the table below: a label for failure messages, the difficulty, the record's values,
// and the stats expected from them.
struct StatCase {
    const char* what;
    DIFFICULTY_TYPE difficulty;
    int32_t maniacLV;
    int32_t hp, atk, def;
    RARITY rarity;
    int32_t rank;
    ENEMY_NERF_TYPE nerf;
    int32_t wantHP, wantATK, wantDEF;
};

TEST(EnemyTest, BaseStatsFollowTheDifficultyTheNerfAndTheManiacModifiers) {
    using D = DIFFICULTY_TYPE;
    using N = ENEMY_NERF_TYPE;
    // Nerfs count on normal only: 20 percent off 100/20/10 gives 80/16/8. On maniac, level 1 gives
    // ordinary enemies 10 percent more HP and attack, while at level 10 the attack gains 20
    // percent and the defence 10. Special enemies gain 10 percent HP and attack at level 6 with
    // rank 5, and still no more at level 10 with rank 7; rank 8 gains nothing. Fractions are cut:
    // 15 HP becomes 16.5 and then 16, and a defence of 11 less 30 percent becomes 7.
    const StatCase cases[] = {
        {"balanced nerf on normal", D::normal, 0, 100, 20, 10, RARITY::Common, 1, N::decrease_balanced_20, 80, 16, 8},
        {"balanced nerf ignored on hard", D::hard, 0, 100, 20, 10, RARITY::Common, 1, N::decrease_balanced_20, 100, 20, 10},
        {"both enemy modifiers", D::maniac, 10, 100, 20, 10, RARITY::Common, 1, N::decrease_balanced_20, 110, 24, 11},
        {"level 1", D::maniac, 1, 200, 50, 40, RARITY::Common, 1, N::none, 220, 55, 40},
        {"level 10", D::maniac, 10, 200, 50, 40, RARITY::Common, 1, N::none, 220, 60, 44},
        {"attack nerf", D::normal, 0, 100, 25, 10, RARITY::Common, 1, N::decrease_attack_20, 100, 20, 10},
        {"defence 50", D::normal, 0, 100, 25, 11, RARITY::Common, 1, N::decrease_defence_50, 100, 25, 5},
        {"defence 30", D::normal, 0, 100, 25, 11, RARITY::Common, 1, N::decrese_defence_30, 100, 25, 7},
        {"products are truncated", D::maniac, 1, 15, 9, 3, RARITY::UnCommon, 1, N::none, 16, 9, 3},
        {"special boss of rank 5", D::maniac, 6, 200, 50, 40, RARITY::Special, 5, N::none, 220, 55, 40},
        {"special rank 8 is no boss", D::maniac, 10, 200, 50, 40, RARITY::Special, 8, N::none, 200, 50, 40},
        {"special before the boss modifier", D::maniac, 5, 200, 50, 40, RARITY::Special, 4, N::none, 200, 50, 40},
        {"rank 7 boss with every modifier", D::maniac, 10, 200, 50, 40, RARITY::Special, 7, N::none, 220, 55, 40},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyWorld w;
        // Has to come before Make, since the enemy starts with its HP already scaled.
        w.run.Set(c.difficulty, c.maniacLV);
        EnemyParameter record = Plain(c.hp, c.atk, c.def);
        record.Rarity = c.rarity;
        record.Rank = c.rank;
        record.NerfType = c.nerf;
        const auto enemy = Make(w, record);
        EXPECT_EQ(enemy->GetHP(), c.wantHP);
        EXPECT_EQ(enemy->GetHPMax(), c.wantHP);
        EXPECT_EQ(enemy->GetBasicAtk(), c.wantATK);
        EXPECT_EQ(enemy->GetBasicDef(), c.wantDEF);
    }
}

// The enemy gets one slot more than its pattern has entries. The added last slot has weight 0, so
// a weighted draw cannot pick it.
TEST(EnemyTest, SlotsFollowThePatternAndEndWithTheTurnLimitAttack) {
    EnemyWorld w;
    const auto record = MakeEnemyRecord(3, 50, 10, 1, {{ATTACKS::Fireball, 3, 2}, {ATTACKS::Heal, 1, 0}});
    w.random.Push(3);  // the first choice: weights 3 and 1, r = 3 picks Heal
    const Enemy enemy(record, 4, w.Context());
    const auto& slots = enemy.GetEnemyAttackData();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].GetAttack().ID, static_cast<int32_t>(ATTACKS::Fireball));
    EXPECT_EQ(slots[0].frequency, 3);
    EXPECT_EQ(slots[0].coolDownMax, 2);
    // Nothing is cooling down at the start, so the first choice may fall on any slot that has
    // weight.
    EXPECT_EQ(slots[0].coolDownRemain, 0);
    EXPECT_EQ(slots[2].GetAttack().ID, static_cast<int32_t>(ATTACKS::GetSerious));
    EXPECT_EQ(slots[2].frequency, 0);
    // This is the index of the slot, not the identifier of the attack. Draws 0 to 2 belong to
    // Fireball and 3 to Heal, which is slot 1.
    EXPECT_EQ(enemy.GetNextAttackID(), 1);
    EXPECT_EQ(enemy.GetBaseRank(), 4);
    EXPECT_EQ(enemy.GetID(), 3);
    EXPECT_EQ(w.random.History().at(0).b, 4);
}

// Runs the same record just below and exactly at the threshold, so a shifted limit fails one of
// the two passes.
TEST(EnemyTest, ReplacementAttacksTakeTheirPlacesOnlyFromManiacLevelFour) {
    for (const int32_t level : {3, 4}) {
        SCOPED_TRACE(level);
        EnemyWorld w;
        w.run.Set(DIFFICULTY_TYPE::maniac, level);
        auto record = MakeEnemyRecord(0, 50, 10, 1, {{ATTACKS::Standard, 1, 0}, {ATTACKS::Spark, 1, 0}});
        // The entry names the attack to replace, its replacement, and the replacement's own weight
        // and cool-down.
        record.ManiacReplacer = {{ATTACKS::Spark, ATTACKS::GigaSpark, 4, 3}};
        w.random.Push(0);
        const Enemy enemy(record, 1, w.Context());
        const auto& slot = enemy.GetEnemyAttackData()[1];
        if (level == 4) {
            EXPECT_EQ(slot.GetAttack().ID, static_cast<int32_t>(ATTACKS::GigaSpark));
            EXPECT_EQ(slot.frequency, 4);
            EXPECT_EQ(slot.coolDownMax, 3);
            // The total weight is 1 + 4, which shows that the first choice already sees the
            // replaced slot.
            EXPECT_EQ(w.random.History().at(0).b, 5);
        } else {
            EXPECT_EQ(slot.GetAttack().ID, static_cast<int32_t>(ATTACKS::Spark));
        }
    }
}

// One full turn as the battle runs it for the enemy: cool-downs, then the used slot, then the choice.
void EndTurn(Enemy& enemy) {
    // The order matters. Counting first spares the slot used this turn, whose cool-down starts
    // only in OnAttack and then blocks it in the choice that follows. Counting after OnAttack
    // would take a cool-down of 1 straight back to 0, and the attack could come again at once.
    enemy.CountUpSkillTimers();
    enemy.OnAttack();
    enemy.DecideNextAttack();
}

// The bound of each draw tells how many slots took part, as both have weight 1. Powerful is
// missing from one choice and back in the next, while Standard, without a cool-down, takes part
// right after its own use.
TEST(EnemyTest, AnAttackWithCoolDownOneSitsOutOneChoiceAndOneWithoutCanComeAgainAtOnce) {
    EnemyWorld w;
    const auto record = MakeEnemyRecord(0, 50, 10, 1, {{ATTACKS::Powerful, 1, 1}, {ATTACKS::Standard, 1, 0}});
    w.random.Push(0);  // Powerful first
    Enemy enemy(record, 1, w.Context());
    ASSERT_EQ(enemy.GetNextAttackID(), 0);
    w.random.Push(0);  // only Standard is a candidate now: R(0, 1)
    EndTurn(enemy);
    EXPECT_EQ(enemy.GetNextAttackID(), 1);
    EXPECT_EQ(w.random.History().back().b, 1);
    w.random.Push(1);  // both again: R(0, 2), 1 is Standard once more
    EndTurn(enemy);
    EXPECT_EQ(w.random.History().back().b, 2);
    EXPECT_EQ(enemy.GetNextAttackID(), 1);
    // Powerful has finished its cool-down, so 0 picks the first slot again.
    w.random.Push(0);
    EndTurn(enemy);
    EXPECT_EQ(enemy.GetNextAttackID(), 0);
}

// Explosion has weight 0, so it can only come up as the follow-up of Charge.
TEST(EnemyTest, AFollowUpIsChosenWithoutADrawForOneChoiceOnly) {
    EnemyWorld w;
    // Set before the enemy is built, because choosing Charge in the constructor already makes the
    // reservation.
    w.Attack(ATTACKS::Charge).NextAttackData = static_cast<int32_t>(ATTACKS::Explosion);
    const auto record = MakeEnemyRecord(0, 50, 10, 1, {{ATTACKS::Charge, 1, 0}, {ATTACKS::Explosion, 0, 5}});
    w.random.Push(0);
    Enemy enemy(record, 1, w.Context());
    EXPECT_EQ(enemy.GetReservedAttackData(), static_cast<int32_t>(ATTACKS::Explosion));
    EndTurn(enemy);  // no draw: the reservation decides
    EXPECT_EQ(enemy.NextAttack().ID, static_cast<int32_t>(ATTACKS::Explosion));
    // The reservation is used up by that choice, and 0 means that none is left. It holds the
    // identifier of an attack, unlike GetNextAttackID, which gives a slot.
    EXPECT_EQ(enemy.GetReservedAttackData(), 0);
    EXPECT_EQ(w.random.Remaining(), 0u);
    w.random.Push(0);
    EndTurn(enemy);
    EXPECT_EQ(enemy.NextAttack().ID, static_cast<int32_t>(ATTACKS::Charge));
}

// A reservation does not override silence. When the reserved attack cannot be used, the choice
// falls back to a weighted draw that leaves that attack out, so the bound is 1 + 2 = 3 and not 8.
TEST(EnemyTest, ASilencedEnemyWhoseFollowUpNeedsSpeechDrawsAmongItsSilentAttacks) {
    EnemyWorld w;
    w.Attack(ATTACKS::Charge).NextAttackData = static_cast<int32_t>(ATTACKS::Fireball);
    w.Attack(ATTACKS::Charge).EnableOnSilence = true;
    w.Attack(ATTACKS::Standard).EnableOnSilence = true;
    const auto record = MakeEnemyRecord(0, 50, 10, 1,
                                        {{ATTACKS::Charge, 1, 0}, {ATTACKS::Fireball, 5, 0}, {ATTACKS::Standard, 2, 0}});
    w.random.Push(0);
    Enemy enemy(record, 1, w.Context());
    ASSERT_EQ(enemy.NextAttack().ID, static_cast<int32_t>(ATTACKS::Charge));
    // Charge may be used under silence: no re-choice when the silence arrives.
    enemy.AddSkillEffect(Effect(Defs::EFFECTS::silence, 0, 3));
    EXPECT_EQ(w.random.History().size(), 1u);
    w.random.Push(1);  // Charge 1 and Standard 2 are the candidates: r = 1 is Standard
    // Called directly instead of through EndTurn, so no cool-down or use of a slot plays a part in
    // the result.
    enemy.DecideNextAttack();
    EXPECT_EQ(enemy.NextAttack().ID, static_cast<int32_t>(ATTACKS::Standard));
    EXPECT_EQ(w.random.History().back().b, 3);
}

TEST(EnemyTest, ASilenceReChoosesAnAttackThatNeedsSpeech) {
    EnemyWorld w;
    w.Attack(ATTACKS::Standard).EnableOnSilence = true;
    const auto record = MakeEnemyRecord(0, 50, 10, 1, {{ATTACKS::Fireball, 1, 0}, {ATTACKS::Standard, 1, 0}});
    w.random.Push(0);
    Enemy enemy(record, 1, w.Context());
    ASSERT_EQ(enemy.NextAttack().ID, static_cast<int32_t>(ATTACKS::Fireball));
    // The draw has to be ready before the effect is added, since AddSkillEffect itself triggers
    // the new choice.
    w.random.Push(0);
    enemy.AddSkillEffect(Effect(Defs::EFFECTS::silence, 0, 2));
    EXPECT_EQ(enemy.NextAttack().ID, static_cast<int32_t>(ATTACKS::Standard));
    // The bound 1 shows that Fireball, which has the same weight, was no candidate.
    EXPECT_EQ(w.random.History().back().b, 1);
}

// The only weighted slot is cooling down and the turn-limit slot has weight 0, so the total is 0.
// The enemy keeps its slot instead of drawing from an empty range, and the history still holds
// just the constructor's draw.
TEST(EnemyTest, WithNoWeightLeftThePreviousChoiceStandsAndNothingIsDrawn) {
    EnemyWorld w;
    const auto record = MakeEnemyRecord(0, 50, 10, 1, {{ATTACKS::Powerful, 1, 3}});
    w.random.Push(0);
    Enemy enemy(record, 1, w.Context());
    EndTurn(enemy);
    EXPECT_EQ(enemy.GetNextAttackID(), 0);
    EXPECT_EQ(w.random.Remaining(), 0u);
    EXPECT_EQ(w.random.History().size(), 1u);
}

TEST(EnemyTest, TheTurnLimitFallsAtFiveAndTenForOrdinaryEnemiesAndAtTenAndTwentyForSpecialOnes) {
    // An ordinary enemy is checked on turn 5 for full HP, on turn 10 for more than half, and on
    // turns 15 and 20 with even 1 HP being enough. Special enemies meet the same three steps on
    // turns 10, 20 and 30. The turns between do not count: on turn 21 even full HP has no effect.
    struct Case { bool special; int32_t turn, hp; bool limit; };
    // Maximum HP 100.
    for (const Case c : {Case{false, 0, 100, false}, {false, 4, 100, false}, {false, 5, 100, true},
                         {false, 5, 99, false}, {false, 10, 51, true}, {false, 10, 50, false}, {false, 15, 1, true},
                         {false, 20, 1, true}, {false, 21, 100, false}, {true, 5, 100, false}, {true, 10, 100, true},
                         {true, 10, 99, false}, {true, 20, 51, true}, {true, 20, 50, false}, {true, 30, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.turn) + " " + std::to_string(c.hp));
        EnemyWorld w;
        auto record = Plain(100, 10, 1);
        record.Rarity = c.special ? RARITY::Special : RARITY::Common;
        auto enemy = Make(w, record);
        // Lowered only after construction, so the maximum stays at 100 and 51 is just above half
        // of it.
        enemy->characterStatus.SetHP(c.hp);
        w.turns.turn = c.turn;
        EXPECT_EQ(enemy->IsTurnLimit(), c.limit);
        // The turn-limit attack is taken without a draw, so a number is scripted only for the
        // cases that choose by weight.
        if (!c.limit) w.random.Push(0);
        enemy->DecideNextAttack();
        // Compares in both directions: the attack must appear when the limit is reached and must
        // not appear otherwise.
        EXPECT_EQ(enemy->NextAttack().ID == static_cast<int32_t>(ATTACKS::GetSerious), c.limit);
    }
}

TEST(EnemyTest, TheAttackLosesItsFirstPenetrationOnNormalOnly) {
    for (const DIFFICULTY_TYPE difficulty : {DIFFICULTY_TYPE::normal, DIFFICULTY_TYPE::hard}) {
        EnemyWorld w;
        w.run.Set(difficulty, 0);
        auto& attack = w.Attack(ATTACKS::IcyPenetrate);
        // Penetration stands at both ends, so the test can tell removing the first one from
        // removing both, and sees that the rest keep their order.
        attack.Element = {ELEMENTS::PENETRATION, ELEMENTS::FIRE, ELEMENTS::PENETRATION};
        attack.Power = 150;
        attack.EffectToOpponent = {{"", "", Defs::EFFECTS::poison, 1, 2}};
        attack.Motion = Defs::BATTLE_MOTION::ice;
        auto enemy = Make(w, MakeEnemyRecord(0, 50, 11, 1, {{ATTACKS::IcyPenetrate, 1, 0}}));
        const Attack made = enemy->CreateAttack(w.random);
        EXPECT_EQ(made.strength, 16);  // 11 x 150 / 100
        // The damage base agrees with the strength of the created attack, including the cut from
        // 16.5 to 16.
        EXPECT_EQ(enemy->GetNextAttackDamageBase(), 16);
        EXPECT_TRUE(made.isDamageSkill);
        EXPECT_EQ(made.battleMotion, Defs::BATTLE_MOTION::ice);
        EXPECT_EQ(made.additionalEffectToOpponent.size(), 1u);
        if (difficulty == DIFFICULTY_TYPE::normal)
            EXPECT_THAT(made.elements, ElementsAre(ELEMENTS::FIRE, ELEMENTS::PENETRATION));
        else
            EXPECT_THAT(made.elements, ElementsAre(ELEMENTS::PENETRATION, ELEMENTS::FIRE, ELEMENTS::PENETRATION));
    }
}

// The flag follows the power: with a power of 0 the attack is no damage skill and its strength is
// 0. Creating an attack does not use up the choice, so it can be called twice.
TEST(EnemyTest, AnAttackWithoutPowerIsNoDamageSkill) {
    EnemyWorld w;
    w.Attack(ATTACKS::Roar).Power = 0;
    auto enemy = Make(w, MakeEnemyRecord(0, 50, 11, 1, {{ATTACKS::Roar, 1, 0}}));
    EXPECT_FALSE(enemy->CreateAttack(w.random).isDamageSkill);
    EXPECT_EQ(enemy->CreateAttack(w.random).strength, 0);
}

TEST(EnemyTest, ResistancesComeFromTheRecordAndCurseIsAlwaysNeutral) {
    EnemyWorld w;
    auto record = Plain(50, 10, 1);
    record.RegistStrength_Fire = Defs::REGIST_STRENGTH::Weak;
    record.RegistStrength_Ice = Defs::REGIST_STRENGTH::Immune;
    record.RegistStrength_Paralyze = Defs::REGIST_STRENGTH::Immune;
    record.RegistStrength_Poison = Defs::REGIST_STRENGTH::Strong;
    auto enemy = Make(w, record);
    // Resistances add up over the listed elements, with Weak as -1, Middle as 0, Strong as 1 and
    // Immune as 2. A repeated element counts each time, so fire twice gives -2. Curse and
    // penetration add nothing to the 2 of ice.
    EXPECT_EQ(enemy->GetElementRegistValue({ELEMENTS::FIRE, ELEMENTS::FIRE}), -2);
    EXPECT_EQ(enemy->GetElementRegistValue({ELEMENTS::ICE, ELEMENTS::CURSE, ELEMENTS::PENETRATION}), 2);
    EXPECT_EQ(enemy->GetElementRegist(ELEMENTS::CURSE), Defs::REGIST_STRENGTH::Middle);
    EXPECT_EQ(enemy->GetEffectRegistValue(Effect(Defs::EFFECTS::paralyze, 0, 1)), 2);
    EXPECT_EQ(enemy->GetEffectRegistValue(Effect(Defs::EFFECTS::poison, 0, 1)), 1);
    EXPECT_EQ(enemy->GetEffectRegistValue(Effect(Defs::EFFECTS::Topple, 0, 1)), 0);
    // Weakening effects on an enemy do not change its element resistance.
    enemy->AddSkillEffect(Effect(Defs::EFFECTS::weakenIce, 3, 3));
    EXPECT_EQ(enemy->GetElementRegistValue({ELEMENTS::ICE}), 2);
}

// The HP runs 12, 7, 10, 0. The last hit of 30 is counted as 10, the HP that was left, so overkill
// does not inflate the statistics. Healing is passed on as negative damage, hence the -3.
TEST(EnemyTest, DamageIsCountedUpToTheHPTheEnemyHad) {
    EnemyWorld w;
    auto enemy = Make(w, Plain(12, 10, 1));
    enemy->ChangeHP(-5, Defs::DAMAGE_TYPE::normal);
    enemy->ChangeHP(3, Defs::DAMAGE_TYPE::heal);
    enemy->ChangeHP(-30, Defs::DAMAGE_TYPE::normal);
    EXPECT_THAT(w.statistics.dealt, ElementsAre(5, -3, 10));
    EXPECT_EQ(enemy->GetHP(), 0);
}

TEST(EnemyTest, NamesFollowTheLanguage) {
    EnemyWorld w;
    // The fixture names a record after the enum member with its identifier and adds "-jp" for the
    // Japanese name, so the two languages cannot be confused.
    auto enemy = Make(w, MakeEnemyRecord(7, 10, 1, 1, {{ATTACKS::Standard, 1, 0}}));
    EXPECT_EQ(enemy->GetName(Defs::LANGUAGE::en), "RedSlime");
    EXPECT_EQ(enemy->GetName(Defs::LANGUAGE::jp), "RedSlime-jp");
}

// The stored form: slot list, identifier and base rank.
struct SavedWorld : EnemyWorld {
    // The catalogue that FromJson looks the stored identifier up in. It lives in the world, so the
    // records outlast the enemies built from them.
    EnemyData enemies;
    SavedWorld() {
        // Records 0 and 1 only fill the places before it, so that the record with identifier 2
        // sits at index 2.
        for (int32_t i = 0; i < 3; ++i) enemies.EnemyParameterList.push_back(Plain(100, 20, 10));
        auto& record = enemies.EnemyParameterList[2];
        record = MakeEnemyRecord(2, 100, 20, 10, {{ATTACKS::Standard, 1, 2}, {ATTACKS::Spark, 1, 0}});
        // With a nerf for normal and a replacement attack for maniac, the raw record differs from
        // the finished enemy under both difficulties used below.
        record.NerfType = ENEMY_NERF_TYPE::decrease_balanced_20;
        record.ManiacReplacer = {{ATTACKS::Spark, ATTACKS::GigaSpark, 7, 1}};
    }
};

TEST(EnemyTest, TheStoredFormNamesItsMembersAndHoldsEveryFieldOfEachAttack) {
    SavedWorld w;
    // Gives the attack an element and an effect before the enemy is built, so that the nested
    // lists in the stored form have content to check.
    w.Attack(ATTACKS::Standard).Element = {ELEMENTS::ICE};
    w.Attack(ATTACKS::Standard).EffectToSelf = {{"上昇", "Up", Defs::EFFECTS::attackUp, 2, 3}};
    w.random.Push(0);
    Enemy enemy(w.enemies.EnemyParameterList[2], 5, w.Context());
    const auto j = enemy.ToJson();
    EXPECT_EQ(j.at("ID"), 2);
    EXPECT_EQ(j.at("BaseRank"), 5);
    const auto& slot = j.at("enemyAttackData").at(0);
    EXPECT_EQ(slot.at("frequency"), 1);
    EXPECT_EQ(slot.at("coolDownMax"), 2);
    EXPECT_EQ(slot.at("coolDownRemain"), 0);
    const auto& attack = slot.at("attackParameter");
    // These names are part of the saved format, so renaming one would make existing saves
    // unreadable. A missing member is printed by the failing check.
    for (const char* member : {"Name", "NameEN", "Power", "Element", "EffectToSelf", "EffectToOpponent",
                               "EnableOnSilence", "NextAttackData", "ID", "Motion"})
        EXPECT_TRUE(attack.contains(member)) << member;
    EXPECT_EQ(attack.at("EffectToSelf").at(0).at("NameEN"), "Up");
    // Enum values are stored as numbers, so reordering the members would change the meaning of
    // existing saves.
    EXPECT_EQ(attack.at("Element").at(0), static_cast<int32_t>(ELEMENTS::ICE));
}

// The stats are worked out anew from the record under the current difficulty and must match the
// first enemy. The record's 100/20/10 becomes 80/16/8 on normal and 110/24/11 at maniac level 10.
// Applying the modifiers twice would show as a difference.
TEST(EnemyTest, ARestoredEnemyHasTheStatsItHadBeforeTheSaveAndKeepsItsSlots) {
    for (const auto& [difficulty, level] : {std::pair{DIFFICULTY_TYPE::normal, 0}, {DIFFICULTY_TYPE::maniac, 10}}) {
        SCOPED_TRACE(level);
        SavedWorld w;
        w.run.Set(difficulty, level);
        w.random.Push(0);
        Enemy enemy(w.enemies.EnemyParameterList[2], 3, w.Context());
        enemy.OnAttack();  // the chosen slot starts its cool-down
        const auto saved = enemy.ToJson();

        // Restoring builds an enemy too, so it needs a draw of its own for the first choice.
        w.random.Push(0);
        const auto restored = Enemy::FromJson(saved, w.enemies, w.Context());
        EXPECT_EQ(restored->GetHPMax(), enemy.GetHPMax());
        EXPECT_EQ(restored->GetBasicAtk(), enemy.GetBasicAtk());
        EXPECT_EQ(restored->GetBasicDef(), enemy.GetBasicDef());
        EXPECT_NE(restored->GetHPMax(), 100);  // the record's raw value would be wrong here
        EXPECT_EQ(restored->GetBaseRank(), 3);
        EXPECT_EQ(restored->GetID(), 2);
        // Covers the whole stored form, including the running cool-down of slot 0, which a freshly
        // built enemy would have at 0.
        EXPECT_EQ(restored->ToJson(), saved);
        // The turn-limit attack must still be in the last slot and must not be lost on the way.
        EXPECT_EQ(restored->GetEnemyAttackData().back().GetAttack().ID, static_cast<int32_t>(ATTACKS::GetSerious));
    }
}

TEST(EnemyTest, ARestoredEnemyKeepsTheAttacksAsStoredEvenWhenTheCatalogueChanged) {
    SavedWorld w;
    w.run.Set(DIFFICULTY_TYPE::maniac, 4);
    w.random.Push(0);
    const Enemy enemy(w.enemies.EnemyParameterList[2], 1, w.Context());
    const auto saved = enemy.ToJson();
    // Changes the catalogue after the save. The restored slot still has the power 100, so its
    // attack comes from the stored data and is not looked up again by identifier.
    w.Attack(ATTACKS::GigaSpark).Power = 1;
    w.run.Set(DIFFICULTY_TYPE::maniac, 4);
    w.random.Push(0);
    const auto restored = Enemy::FromJson(saved, w.enemies, w.Context());
    EXPECT_EQ(restored->GetEnemyAttackData()[1].GetAttack().ID, static_cast<int32_t>(ATTACKS::GigaSpark));
    EXPECT_EQ(restored->GetEnemyAttackData()[1].GetAttack().Power, 100);
    // The weight 7 comes from the replacement entry, so the replaced slot is stored as it was,
    // with its own weight.
    EXPECT_EQ(restored->GetEnemyAttackData()[1].frequency, 7);
}

// Each case damages one field of an otherwise valid save, so the message can only be about that
// field. The text has to give the full path, with the slot index where there is one.
TEST(EnemyTest, ADamagedStoredEnemyIsRefusedWithTheFieldNamed) {
    SavedWorld w;
    w.random.Push(0);
    const Enemy enemy(w.enemies.EnemyParameterList[2], 1, w.Context());
    struct Case { const char* what; nlohmann::json saved; const char* message; };
    auto badId = enemy.ToJson();
    // The catalogue holds 3 records, so the valid identifiers are 0 to 2.
    badId["ID"] = 9;
    auto badPower = enemy.ToJson();
    // The type is wrong here, while the motion below has the right type but a number outside the
    // enum.
    badPower["enemyAttackData"][1]["attackParameter"]["Power"] = "strong";
    auto badMotion = enemy.ToJson();
    badMotion["enemyAttackData"][0]["attackParameter"]["Motion"] = 40;
    auto noRank = enemy.ToJson();
    noRank.erase("BaseRank");
    auto noSlots = enemy.ToJson();
    // An empty list is refused as well as a missing one, since a stored enemy has at least its
    // turn-limit slot.
    noSlots["enemyAttackData"] = nlohmann::json::array();
    for (const Case& c : {Case{"id", badId, "Enemy.ID: 9 is outside EnemyData (3 records)"},
                          {"power", badPower, "Enemy.enemyAttackData[1].attackParameter.Power: expected a whole number"},
                          {"motion", badMotion, "Enemy.enemyAttackData[0].attackParameter.Motion: 40 is not a member"},
                          {"rank", noRank, "Enemy.BaseRank: missing"},
                          {"slots", noSlots, "Enemy.enemyAttackData: empty"}}) {
        SCOPED_TRACE(c.what);
        // Both the exception type and the message are checked, so an error coming straight from
        // the JSON library would fail the test.
        EXPECT_THAT([&] { Enemy::FromJson(c.saved, w.enemies, w.Context()); },
                    ::testing::ThrowsMessage<DataFileError>(HasSubstr(c.message)));
    }
}

}  // namespace
}  // namespace qb
