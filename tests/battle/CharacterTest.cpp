/*
 * Exercises a whole character: attack and defence built from base stats, equipment, stacks and
 * effects, the path a loss of HP takes through immortality, the phoenix and death, and who is told
 * about it. GetAtk, GetDef, accuracy and dodge are worked out from the current state when asked,
 * while canAct and the slip damage keep the result of the last CheckSkillEffects. Several tests
 * write to characterStatus or the effect list directly to reach a starting state, which skips
 * limits, storing rules and observers. Random draws come from a script, so their number and order
 * are fixed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/BattleFixtures.h"
#include "host/null/ScriptedRandomSource.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using Defs::EFFECTS;
using test::MakeCharacter;
using test::Param;

// Four blank equipment records whose ID equals their index; a test fills in only the fields it
// needs. GetParameter gives the address of a record in this list, so the list must not grow or go
// away while equipment made from it is in use.
struct EquipRecords {
    EquipData data;
    EquipRecords() {
        for (int32_t i = 0; i < 4; ++i) {
            EquipParameter p;
            p.ID = i;
            data.EquipParameterList.push_back(p);
        }
    }
    // The reference lets a test edit a record in place. The index is not checked, so it must be 0
    // to 3.
    EquipParameter& operator[](int32_t i) { return data.EquipParameterList[static_cast<size_t>(i)]; }
};

// ---------------------------------------------------------------- attack value

TEST(CharacterTest, AttackAddsFlatPointsThenAppliesARateFlooredAtFifty) {
    EquipRecords records;
    records[1].Atk = 5;
    auto c = MakeCharacter(20, 10, 0);
    c->AddEquip(std::make_shared<Equip>(records.data.At(1)));
    c->AddSkillEffect(Effect(EFFECTS::attackUp, 3, 2));
    c->AddSkillEffect(Effect(EFFECTS::attackDownRatio, 80, 2));
    EXPECT_EQ(c->GetAtk(), 9);  // add 18, rate 20 floored to 50
    // The basic value leaves out the 5 from equipment, the 3 from attackUp and the rate.
    EXPECT_EQ(c->GetBasicAtk(), 10);
}

TEST(CharacterTest, AttackNeverTurnsNegative) {
    auto c = MakeCharacter(20, 4, 0);
    c->AddSkillEffect(Effect(EFFECTS::attackDown, 10, 2));
    // The flat part is 4 - 10 = -6, and a rate of 200 would only make it lower. The result stops
    // at 0, so a damage calculation never starts from a negative attack.
    c->AddSkillEffect(Effect(EFFECTS::attackUpRatio, 100, 2));
    EXPECT_EQ(c->GetAtk(), 0);
}

TEST(CharacterTest, StrengthAndAdversityRaiseTheRateByRoundedFactors) {
    // Attack is 100 with no flat additions, so the expected atk is simply the rate in percent.
    // Strength scales its value with the cube of the HP share: (15/20)^3 x 20 = 8.4375, rounded to
    // 8, gives 108. Adversity scales with the missing share. Halves go to the even neighbour,
    // hence 2.5 to 2 but 3.5 to 4.
    struct Case { int32_t hpMax, hp; EFFECTS type; std::vector<int32_t> values; int32_t atk; };
    const Case cases[] = {
        {20, 20, EFFECTS::Strength, {20}, 120},      // full HP: the whole value
        {20, 20, EFFECTS::Strength, {20, 30}, 130},  // the largest counts, they do not add up
        {2, 1, EFFECTS::Strength, {20}, 102},        // (1/2)^3 x 20 = 2.5 goes to 2
        {2, 1, EFFECTS::Strength, {28}, 104},        // 3.5 goes to 4
        {20, 15, EFFECTS::Strength, {20}, 108},      // 0.421875 x 20 = 8.4375
        {20, 10, EFFECTS::Adversity, {50}, 125},     // half HP: half the value
        {2, 1, EFFECTS::Adversity, {5}, 102},        // 2.5 goes to 2
        {2, 1, EFFECTS::Adversity, {7, 3}, 104},     // 3.5 goes to 4
        {20, 20, EFFECTS::Adversity, {50}, 100},     // nothing missing, nothing gained
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Defs::ToString(c.type) << " at " << c.hp << "/" << c.hpMax);
        auto chara = MakeCharacter(c.hpMax, 100, 0);
        chara->characterStatus.SetHP(c.hp);
        // Pushed straight in: Strength is a status, and the storing rule would keep only one of them.
        for (const int32_t v : c.values) chara->GetEffects().push_back(Effect(c.type, v, 3));
        // With Adversity 7 and 3 at half HP the answer is 104: 7 x 1/2 = 3.5 goes to 4. Adding
        // them first would give 5 and 105, so here too only the largest counts.
        EXPECT_EQ(chara->GetAtk(), c.atk);
    }
}

TEST(CharacterTest, StrengthAndAdversityMultiplyTheRateOneAfterTheOther) {
    auto c = MakeCharacter(20, 100, 0);
    c->characterStatus.SetHP(10);
    c->AddSkillEffect(Effect(EFFECTS::attackUpRatio, 10, 3));
    c->AddSkillEffect(Effect(EFFECTS::Strength, 40, 3));   // (1/2)^3 x 40 = 5: rate 110 x 105 / 100 = 115
    c->AddSkillEffect(Effect(EFFECTS::Adversity, 20, 3));  // 10: rate 115 x 110 / 100 = 126
    // The fraction is cut after each factor, so the order matters: 110 becomes 115 and then 126.
    // Applying Adversity first would give 121 and then 127.
    EXPECT_EQ(c->GetAtk(), 126);
}

TEST(CharacterTest, EmptyEquipmentSlotsAndStacksEnterTheFlatParts) {
    auto c = MakeCharacter(20, 10, 2);
    // The sixth stack is over the limit, so the corrections stay at 25 and 40. That gives 10 + 25
    // = 35 attack and 2 + 40 = 42 defence, with the empty slots adding nothing.
    for (int i = 0; i < 6; ++i) c->AddSkillEffect(Effect(EFFECTS::Stack, 1, 1));
    EXPECT_EQ(c->GetAtk(), 35);
    EXPECT_EQ(c->GetDef(), 42);
}

// ---------------------------------------------------------------- defence value

TEST(CharacterTest, DefencePostureDecidesTheDefenceAlone) {
    test::RelicCatalogue relics;
    EquipRecords records;
    records[1].Def = 20;
    // The base defence of 50 is far from the attack of 13 on purpose, because the posture takes
    // its percentage from attack: 50 % of 13 is 6.5, which comes out as 6. Half of the base
    // defence would be 25. Equipment, relic and the other defence effects have no part in the
    // result.
    auto c = MakeCharacter(20, 13, 50);
    c->AddEquip(std::make_shared<Equip>(records.data.At(1)));
    c->AddRelic(relics.Make(Defs::RELICS::defenceUp));
    c->AddSkillEffect(Effect(EFFECTS::defenceDown, 30, 3));
    c->AddSkillEffect(Effect(EFFECTS::DefPosture, 50, 3));
    c->AddSkillEffect(Effect(EFFECTS::DefPosture, 200, 3));  // only the first posture counts
    c->AddSkillEffect(Effect(EFFECTS::defenceUp, 99, 3));
    EXPECT_EQ(c->GetDef(), 6);
}

TEST(CharacterTest, DefenceRateIsFlooredAtFiftyAndTheFlatPartAtZero) {
    auto c = MakeCharacter(20, 5, 10);
    c->AddSkillEffect(Effect(EFFECTS::defenceDownRatio, 70, 3));
    // 100 - 70 = 30 is raised to 50, so 10 becomes 5. The later defenceDown takes the flat part to
    // 10 - 15, which stops at 0 before the rate could matter.
    EXPECT_EQ(c->GetDef(), 5);
    c->AddSkillEffect(Effect(EFFECTS::defenceDown, 15, 3));
    EXPECT_EQ(c->GetDef(), 0);
    // Removes both the flat and the rate debuff; otherwise the 130 % below would not start from a
    // clean 10 and give 13.
    c->clearDebuff();
    c->AddSkillEffect(Effect(EFFECTS::defenceUpRatio, 30, 3));
    EXPECT_EQ(c->GetDef(), 13);
}

// ---------------------------------------------------------------- HP

TEST(CharacterTest, HealingNeverPassesTheMaximumAndTellsTheObservers) {
    auto c = MakeCharacter(30, 5, 1);
    test::CountingObserver observer;
    c->AddObserver(&observer);
    // Each of the two changes is announced once, the heal included although 20 + 50 is cut to 30.
    c->ChangeHP(-10, Defs::DAMAGE_TYPE::normal);
    c->ChangeHP(50, Defs::DAMAGE_TYPE::heal);
    EXPECT_EQ(c->GetHP(), 30);
    EXPECT_EQ(observer.calls, 2);
    EXPECT_EQ(observer.last, c.get());
}

TEST(CharacterTest, AnImmortalCharacterKeepsOneHPWithoutTellingObservers) {
    auto c = MakeCharacter(30, 5, 1);
    // Written directly so that the character starts at the lowest HP it can keep. The blow then
    // changes nothing, which is why no observer is called.
    c->characterStatus.SetHP(1);
    test::CountingObserver observer;
    test::RecordingDeathListener deaths;
    test::RecordingRescueListener rescue;
    c->AddObserver(&observer);
    c->SetDeathListener(&deaths);
    c->SetRescueListener(&rescue);
    c->AddSkillEffect(Effect(EFFECTS::immortal, 0, 3));
    c->ChangeHP(-3, Defs::DAMAGE_TYPE::poison);
    EXPECT_EQ(c->GetHP(), 1);
    EXPECT_EQ(observer.calls, 0);
    EXPECT_TRUE(deaths.deaths.empty());
    // The rescue is reported once even though HP did not move, so this listener can hear of a blow
    // the observers never see.
    EXPECT_EQ(rescue.immortal, std::vector<bool>{false});
}

TEST(CharacterTest, APhoenixRevivesOnceWithHalfTheMaximumRoundedUp) {
    test::RelicCatalogue relics;
    auto c = MakeCharacter(31, 5, 1);
    c->characterStatus.SetHP(5);
    test::RecordingDeathListener deaths;
    test::RecordingRescueListener rescue;
    c->SetDeathListener(&deaths);
    c->SetRescueListener(&rescue);
    c->AddRelic(relics.Make(Defs::RELICS::phoenix));
    // 5 - 25 ends at 0, and the phoenix brings back half of 31, where 15.5 becomes 16. The relic
    // stays in the list, but its effect is marked as used and no death is reported.
    c->ChangeHP(-25, Defs::DAMAGE_TYPE::normal);
    EXPECT_EQ(c->GetHP(), 16);
    EXPECT_FALSE(c->GetCharacterRelics()[0]->GetRemainEffect());
    EXPECT_EQ(rescue.revive, std::vector<bool>{false});
    EXPECT_TRUE(deaths.deaths.empty());

    // Exactly the 16 points that are left. With the phoenix used, reaching 0 is now a death, and
    // the listener gets the damage type that caused it.
    c->ChangeHP(-16, Defs::DAMAGE_TYPE::gameEvent);
    EXPECT_EQ(c->GetHP(), 0);
    ASSERT_EQ(deaths.deaths.size(), 1u);
    EXPECT_EQ(deaths.deaths[0].first, c.get());
    EXPECT_EQ(deaths.deaths[0].second, Defs::DAMAGE_TYPE::gameEvent);
}

TEST(CharacterTest, OnlyTheFirstPhoenixIsLookedAt) {
    test::RelicCatalogue relics;
    auto c = MakeCharacter(20, 5, 1);
    // The used phoenix is added first and hides the fresh one behind it: the search ends at the
    // first match, used or not. A second copy therefore gives no second life.
    auto spent = relics.Make(Defs::RELICS::phoenix);
    spent->SetUsed();
    c->AddRelic(spent);
    c->AddRelic(relics.Make(Defs::RELICS::phoenix));
    test::RecordingDeathListener deaths;
    test::CountingObserver observer;
    c->SetDeathListener(&deaths);
    c->AddObserver(&observer);
    c->ChangeHP(-20, Defs::DAMAGE_TYPE::death);
    EXPECT_EQ(c->GetHP(), 0);
    EXPECT_TRUE(c->GetCharacterRelics()[1]->GetRemainEffect());
    ASSERT_EQ(deaths.deaths.size(), 1u);
    EXPECT_EQ(deaths.deaths[0].second, Defs::DAMAGE_TYPE::death);
    EXPECT_EQ(observer.calls, 1);  // told after the death report
}

TEST(CharacterTest, ImmortalComesBeforeThePhoenix) {
    test::RelicCatalogue relics;
    auto c = MakeCharacter(20, 5, 1);
    c->AddRelic(relics.Make(Defs::RELICS::phoenix));
    c->AddSkillEffect(Effect(EFFECTS::immortal, 0, 2));
    // The rescue to 1 HP happens before the relic is consulted, so the phoenix keeps its effect
    // for a later blow.
    c->ChangeHP(-50, Defs::DAMAGE_TYPE::normal);
    EXPECT_EQ(c->GetHP(), 1);
    EXPECT_TRUE(c->GetCharacterRelics()[0]->GetRemainEffect());
}

TEST(CharacterTest, ChangingTheMaximumOfACharacterWithNoHPIsAnError) {
    auto c = MakeCharacter(20, 5, 1);
    // Only a direct write gets here without going through the death handling of ChangeHP.
    c->characterStatus.SetHP(0);
    // The maximum is written before the check, so a caller that catches this must expect 15 and
    // not the old 20.
    EXPECT_THROW(c->ChangeHPMax(-5), InputWrongException);
    EXPECT_EQ(c->GetHPMax(), 15);  // already changed when it raised
    // The same call on a living character, for contrast: HP follows the maximum down to 10 and the
    // observers are told once.
    auto d = MakeCharacter(20, 5, 1);
    test::CountingObserver observer;
    d->AddObserver(&observer);
    d->ChangeHPMax(-10);
    EXPECT_EQ(d->GetHPMax(), 10);
    EXPECT_EQ(d->GetHP(), 10);
    EXPECT_EQ(observer.calls, 1);
}

// ---------------------------------------------------------------- acting and turn values

TEST(CharacterTest, PoisonSlipIsATenthOfTheMaximumWithHalvesToEven) {
    struct Case { int32_t hpMax, slip; };
    // The effect's own value of 99 plays no part. Cases ending in 5 show the rounding: 2.5 goes to
    // 2, 3.5 to 4, 1.5 to 2 and 0.5 to 0, so a maximum of 5 loses nothing to poison, while 0.9
    // goes to 1.
    for (const Case c : {Case{25, 2}, {35, 4}, {9, 1}, {20, 2}, {4, 0}, {5, 0}, {15, 2}}) {
        SCOPED_TRACE(c.hpMax);
        auto chara = MakeCharacter(c.hpMax, 5, 1);
        chara->AddSkillEffect(Effect(EFFECTS::poison, 99, 3));
        chara->CheckSkillEffects();
        EXPECT_EQ(chara->GetSlipDamage(), c.slip);
    }
}

TEST(CharacterTest, CanActIsTheLastCheckedValueWhileCanActNextLooksNow) {
    for (const EFFECTS type : {EFFECTS::paralyze, EFFECTS::Topple, EFFECTS::Stun}) {
        SCOPED_TRACE(Defs::ToString(type));
        auto c = MakeCharacter(20, 5, 1);
        c->AddSkillEffect(Effect(type, 0, 2));
        // The stored answer is still the one from before the effect, so adding an effect does not
        // stop the character until CheckSkillEffects has run. canActNext reads the list itself and
        // already says no.
        EXPECT_TRUE(c->canAct());
        EXPECT_FALSE(c->canActNext());
        c->CheckSkillEffects();
        EXPECT_FALSE(c->canAct());
        // Emptying the list does not refresh the stored answer either; the character stays blocked
        // until the next check.
        c->ClearSkillEffects();
        EXPECT_FALSE(c->canAct());
        c->CheckSkillEffects();
        EXPECT_TRUE(c->canAct());
    }
}

TEST(CharacterTest, AccuracyAndDodgeAreSumsFlooredAtZeroAndNotCapped) {
    auto c = MakeCharacter(20, 5, 1);
    c->AddSkillEffect(Effect(EFFECTS::dodgeUp, 80, 3));
    c->AddSkillEffect(Effect(EFFECTS::dodgeUp, 40, 3));
    EXPECT_EQ(c->GetDodgeRate(), 120);
    EXPECT_EQ(c->GetAccuracy(), 100);
    c->AddSkillEffect(Effect(EFFECTS::darkness, 10, 3));
    EXPECT_EQ(c->GetAccuracy(), 90);
    // Starts again from an empty list. The 120 dodge points would otherwise swallow the -30 below
    // and the floor at zero would never be reached. For accuracy, 100 - 150 stops at 0.
    c->GetEffects().clear();
    c->GetEffects().push_back(Effect(EFFECTS::darkness, 150, 3));
    EXPECT_EQ(c->GetAccuracy(), 0);
    c->GetEffects().push_back(Effect(EFFECTS::dodgeUp, -30, 3));
    EXPECT_EQ(c->GetDodgeRate(), 0);
}

// ---------------------------------------------------------------- equipment, relics, observers

TEST(CharacterTest, EquipmentSlotsAreTwoAndOtherIndicesAreErrors) {
    EquipRecords records;
    auto c = MakeCharacter(20, 5, 1);
    EXPECT_FALSE(c->GetEquip(0)->IsValid());
    // An empty slot is not null but holds a filler, so callers have to ask IsValid. Both slots
    // share one object, so comparing pointers cannot tell them apart.
    EXPECT_EQ(c->GetEquip(0), c->GetEquip(1));  // one shared empty filler
    EXPECT_THROW((void)c->GetEquip(2), InputWrongException);
    EXPECT_THROW((void)c->GetEquip(-1), InputWrongException);
    const auto a = std::make_shared<Equip>(records.data.At(1));
    const auto b = std::make_shared<Equip>(records.data.At(2));
    c->AddEquip(a);
    EXPECT_EQ(c->GetEquipCount(), 1);
    c->AddEquip(b);
    EXPECT_TRUE(c->IsEquipMax());
    const auto d = std::make_shared<Equip>(records.data.At(3));
    // The new piece comes first and the one to replace second. It takes over the slot of the old
    // piece, here index 0, rather than going to the end.
    c->ReplaceEquip(d, a.get());
    EXPECT_EQ(c->GetEquip(0), d);
}

TEST(CharacterTest, ARelicGainEffectRunsBeforeItJoinsAndRemovalTakesEveryCopy) {
    test::RelicCatalogue relics;
    auto c = MakeCharacter(20, 5, 1);
    c->characterStatus.SetHP(12);
    // The relic raises the maximum by 10 and HP rises by the same 10, from 12 to 22.
    c->AddRelic(relics.Make(Defs::RELICS::hpUp));
    EXPECT_EQ(c->GetHPMax(), 30);
    EXPECT_EQ(c->GetHP(), 22);
    c->AddRelic(relics.Make(Defs::RELICS::getSale));
    c->AddRelic(relics.Make(Defs::RELICS::getSale));
    EXPECT_EQ(c->GetCharacterRelics().size(), 3u);
    // Relics are removed by their ID and not by object, so both copies go in one call.
    c->RemoveRelic(Defs::RELICS::getSale);
    ASSERT_EQ(c->GetCharacterRelics().size(), 1u);
    EXPECT_EQ(c->GetCharacterRelics()[0]->GetRelicID(), Defs::RELICS::hpUp);
}

TEST(CharacterTest, ObserversAreToldInOrderAndRemovedOneOccurrenceAtATime) {
    auto c = MakeCharacter(20, 5, 1);
    test::CountingObserver a, b;
    c->AddObserver(&a);
    c->AddObserver(&b);
    // A second registration is kept, so this observer is called twice for each change.
    c->AddObserver(&a);
    c->NotifyChange();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);
    // Takes out the first occurrence only, leaving b and then a. The next round therefore raises a
    // from 2 to 3.
    c->RemoveObserver(&a);
    c->NotifyChange();
    EXPECT_EQ(a.calls, 3);
    EXPECT_EQ(c->GetObservers(), (std::vector<ICharacterObserver*>{&b, &a}));
}

TEST(CharacterTest, OnlyTheAnnouncingOperationsTellObservers) {
    test::RelicCatalogue relics;
    auto c = MakeCharacter(20, 5, 1);
    test::CountingObserver observer;
    c->AddObserver(&observer);
    c->AddSkillEffect(Effect(EFFECTS::attackUp, 1, 2));
    c->clearBuff();
    c->clearDebuff();
    c->clearGoodStatus();
    c->clearBadStatus();
    c->characterStatus.ChangeATK(3);
    // Adding an effect, clearing one group and writing to characterStatus are silent. Observers
    // learn of such changes only with the next announcement.
    EXPECT_EQ(observer.calls, 0);
    c->CheckSkillEffects();
    c->RefleshTurn();
    c->ClearSkillEffects();
    c->AddRelic(relics.Make(Defs::RELICS::attackUp));
    c->RemoveRelic(Defs::RELICS::attackUp);
    // One call from each of the five operations above. An announcement added to or lost from any
    // of them shifts this number.
    EXPECT_EQ(observer.calls, 5);
}

// ---------------------------------------------------------------- normal attack

TEST(CharacterTest, TheNormalAttackDrawsOnHitEffectsPerEntryAndCarriesNoElement) {
    EquipRecords records;
    records[1].Atk = 3;
    // The two lists belong together by index: entry 0 has the chance at position 0. Every entry
    // needs its own percentage.
    records[1].OnHitEffect = {Param(EFFECTS::poison, 1, 2), Param(EFFECTS::paralyze, 1, 1)};
    records[1].OnHitEffectPercent = {50, 50};
    records[2].OnHitEffect = {Param(EFFECTS::darkness, 20, 2)};
    records[2].OnHitEffectPercent = {10};
    auto c = MakeCharacter(20, 7, 1);
    c->AddEquip(std::make_shared<Equip>(records.data.At(1)));
    c->AddEquip(std::make_shared<Equip>(records.data.At(2)));
    // A draw succeeds when it is below the percentage. The first slot uses 49 (below 50, poison is
    // added) and 50 (not below 50, no paralyze), the second slot uses 9 (below 10, darkness is
    // added).
    ScriptedRandomSource random{49, 50, 9};
    const Attack attack = c->CreateAttack(random);
    // Failed entries use up a draw as well: three entries, three draws. Skipping one would shift
    // all later random results.
    EXPECT_EQ(random.Remaining(), 0u);
    ASSERT_EQ(attack.additionalEffectToOpponent.size(), 2u);
    EXPECT_EQ(attack.additionalEffectToOpponent[0].EffectID, EFFECTS::poison);
    EXPECT_EQ(attack.additionalEffectToOpponent[1].EffectID, EFFECTS::darkness);
    // 7 from the character plus 3 from the first piece of equipment.
    EXPECT_EQ(attack.strength, 10);
    EXPECT_TRUE(attack.elements.empty());
    EXPECT_TRUE(attack.additionalEffectToSelf.empty());
    EXPECT_EQ(attack.battleMotion, Defs::BATTLE_MOTION::slash);
    EXPECT_TRUE(attack.isDamageSkill);
}

// ---------------------------------------------------------------- stored form

TEST(CharacterTest, StoredMembersComeBackWithRecordsFoundAgain) {
    // A minimal derived character that passes straight through to the inherited reading and
    // writing, so the shared members can be tested without a concrete kind of character.
    struct Stored final : Character {
        nlohmann::json Write() const {
            nlohmann::json j;
            WriteCharacterMembers(j);
            return j;
        }
        void Read(const nlohmann::json& j, const EquipData& e, const RelicData& r) { ReadCharacterMembers(j, e, r); }
    };
    EquipRecords records;
    test::RelicCatalogue relics;
    Stored original;
    original.characterStatus.SetData(40, 9, 4);
    original.AddEquip(std::make_shared<Equip>(records.data.At(3)));
    original.AddRelic(relics.Make(Defs::RELICS::phoenix));
    original.AddSkillEffect(Effect(EFFECTS::poison, 0, 3));
    original.AddSkillEffect(Effect(EFFECTS::Stack, 1, 1));
    // Needed before writing: it sets the slip damage to 4, a tenth of 40. The copy is never
    // checked again, so the 4 read at the end can only come from the stored data.
    original.CheckSkillEffects();
    const auto json = original.Write();
    // These names are the stored format, leading underscores included.
    for (const char* member : {"characterSkillEffect", "characterStatus", "characterEquips", "characterRelics",
                               "_canAct", "_slipDamage"})
        EXPECT_TRUE(json.contains(member)) << member;

    Stored back;
    back.Read(json, records.data, relics.data);
    EXPECT_EQ(back.GetHPMax(), 40);
    // Compares addresses: the copy points at the record in the list handed to Read, not at one of
    // its own. That list has to outlive the character.
    EXPECT_EQ(back.GetEquip(0)->GetParameter(), &records.data.EquipParameterList[3]);
    EXPECT_FALSE(back.GetEquip(1)->IsValid());
    EXPECT_EQ(back.GetCharacterRelics()[0]->GetRelicID(), Defs::RELICS::phoenix);
    EXPECT_EQ(back.GetEffects(), original.GetEffects());
    EXPECT_EQ(back.GetStacks().GetStackList(), original.GetStacks().GetStackList());
    EXPECT_EQ(back.GetSlipDamage(), 4);
}

}  // namespace
}  // namespace qb
