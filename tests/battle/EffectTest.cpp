/*
 * Checks how a status effect behaves on a character: how its time is set and counted down, what
 * happens at a turn end, and which rolls decide whether it lands. The character tests add effects
 * directly or through TryAddSkillEffect, then read back the HP, the stored list or what a listener
 * was told. Rolls take their numbers from a ScriptedRandomSource, so a test fixes the draws
 * beforehand and can check how many were used. The text tests share one loaded table, while the
 * parser tests feed faulty JSON and compare the messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/BattleFixtures.h"
#include "battle/Effect.h"
#include "battle/EffectTextTable.h"
#include "host/null/ScriptedRandomSource.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using Defs::EFFECTS;
using Defs::LANGUAGE;
using test::MakeCharacter;
using test::Param;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The table is loaded on the first call and then shared, so the returned reference stays valid for
// the tests that use it. If the load throws, the static stays uninitialised and the next caller
// tries again.
const EffectTextTable& ShippedTexts() {
    static const EffectTextTable table = EffectTextTable::LoadFile(QB_DATA_DIR);
    return table;
}

// The flag passed beside the parameter decides the extra turn: a time of 2 becomes 3 with true and
// stays 2 with false. Giving the type, value and time directly adds nothing.
TEST(EffectTest, EffectsOfAttacksAndSkillsGetOneTurnMore) {
    const auto param = Param(EFFECTS::attackUp, 4, 2);
    EXPECT_EQ(Effect(param, true), Effect(EFFECTS::attackUp, 4, 3));
    EXPECT_EQ(Effect(param, false), Effect(EFFECTS::attackUp, 4, 2));
    Effect e(EFFECTS::poison, 0, 2);
    // PassTurn returns the time that is left, 2 - 1 = 1. SetEffectTime then replaces that rest and
    // does not add to it.
    EXPECT_EQ(e.PassTurn(), 1);
    e.SetEffectTime(7);
    EXPECT_EQ(e.GetEffectTime(), 7);
}

// Both effects are given one turn, but the second is built as an attack effect and so starts with
// 2. The first turn end takes them to 0 and 1 and removes the one at 0; the second turn end
// removes the other.
TEST(EffectTest, AnItemEffectOfOneTurnEndsAtTheNextTurnEndAndAnAttackEffectSurvivesIt) {
    auto c = MakeCharacter(20, 5, 1);
    c->AddSkillEffect(Effect(EFFECTS::attackUp, 2, 1));
    c->AddSkillEffect(Effect(Param(EFFECTS::defenceUp, 2, 1), true));
    c->RefleshTurn();
    // This must be an ASSERT, because the next line indexes the list and would read past its end
    // if it were empty.
    ASSERT_EQ(c->GetEffects().size(), 1u);
    EXPECT_EQ(c->GetEffects()[0].effecttype, EFFECTS::defenceUp);
    c->RefleshTurn();
    EXPECT_TRUE(c->GetEffects().empty());
}

// The mark does nothing while time remains: the first turn end takes it from 2 to 1 and leaves the
// HP at 20. When the time runs out the HP drops to 0, the listener hears of one death of type
// death, and the mark itself is removed.
TEST(EffectTest, ADeathMarkOfTwoTurnsKillsAtTheSecondTurnEnd) {
    auto c = MakeCharacter(20, 5, 1);
    test::RecordingDeathListener deaths;
    c->SetDeathListener(&deaths);
    c->AddSkillEffect(Effect(EFFECTS::death, 0, 2));
    c->RefleshTurn();
    EXPECT_EQ(c->GetHP(), 20);
    EXPECT_EQ(c->GetEffects()[0].GetEffectTime(), 1);
    c->RefleshTurn();
    EXPECT_EQ(c->GetHP(), 0);
    ASSERT_EQ(deaths.deaths.size(), 1u);
    EXPECT_EQ(deaths.deaths[0].second, Defs::DAMAGE_TYPE::death);
    EXPECT_TRUE(c->GetEffects().empty());
}

// The mark runs out at this turn end while the immortal effect still has turns left, so the HP
// stops at 1 instead of 0. The mark is added first, so the protection does not depend on being
// stored before it.
TEST(EffectTest, AnImmortalBearerSurvivesTheDeathMarkWithOneHP) {
    auto c = MakeCharacter(20, 5, 1);
    c->AddSkillEffect(Effect(EFFECTS::death, 0, 1));
    c->AddSkillEffect(Effect(EFFECTS::immortal, 0, 3));
    c->RefleshTurn();
    EXPECT_EQ(c->GetHP(), 1);
}

// The strings are compared whole with the shipped data, so a change of wording in the data file
// has to be repeated here. The effect's value replaces the placeholder, as 30 does in "30
// percent".
TEST(EffectTest, NamesAndDescriptionsInBothLanguagesWithTheValueFilledIn) {
    const auto& texts = ShippedTexts();
    const Effect up(EFFECTS::attackUpRatio, 30, 2);
    EXPECT_EQ(up.GetName(texts, LANGUAGE::en), "Atk Up");
    EXPECT_EQ(up.GetName(texts, LANGUAGE::jp), "攻撃力上昇");
    EXPECT_EQ(up.GetDesc(texts, LANGUAGE::en), "Your atk is increases by 30 percent.");
    EXPECT_EQ(up.GetDesc(texts, LANGUAGE::jp), "攻撃力が30パーセント上昇する");
    const Effect posture(EFFECTS::DefPosture, 150, 2);
    EXPECT_EQ(posture.GetDesc(texts, LANGUAGE::en), "Calculate def as 150 percent of atk.");
    const Effect aura(EFFECTS::DarkLordAura, 0, 1);
    EXPECT_EQ(aura.GetName(texts, LANGUAGE::en), "Heart of Darklord");
    EXPECT_EQ(aura.GetName(texts, LANGUAGE::jp), "魔王の心臓");
    EXPECT_EQ(Effect(EFFECTS::weakenCurse, 1, 1).GetName(texts, LANGUAGE::en), "Vulnerable to Curse");
    EXPECT_EQ(Effect(EFFECTS::resetGoodStatus, 1, 1).GetDesc(texts, LANGUAGE::jp), "強化が消去される");
}

TEST(EffectTest, EveryEffectButStackHasTextsAndStackOrAnUnknownTypeIsAnError) {
    const auto& texts = ShippedTexts();
    // Walks the enum by number, so a newly added effect without texts fails here. Stack is skipped
    // because asking for its texts throws, as checked below the loop.
    for (int32_t v = 0; v < Defs::EFFECTS_COUNT; ++v) {
        const Effect e(static_cast<EFFECTS>(v), 1, 1);
        if (e.effecttype == EFFECTS::Stack) continue;
        SCOPED_TRACE(Defs::ToString(e.effecttype));
        EXPECT_FALSE(e.GetName(texts, LANGUAGE::en).empty());
        EXPECT_FALSE(e.GetDesc(texts, LANGUAGE::jp).empty());
    }
    EXPECT_THROW((void)Effect(EFFECTS::Stack, 1, 1).GetName(texts, LANGUAGE::en), NotImplementedError);
    EXPECT_THROW((void)Effect(EFFECTS::Stack, 1, 1).GetDesc(texts, LANGUAGE::jp), NotImplementedError);
    // A number that belongs to no effect with texts has to throw as Stack does, rather than give
    // an empty name. The cast to void merely discards the result.
    EXPECT_THROW((void)Effect(static_cast<EFFECTS>(44), 1, 1).GetName(texts, LANGUAGE::en), NotImplementedError);
}

TEST(EffectTest, OnlyTheListedDescriptionsCarryTheValue) {
    const auto& texts = ShippedTexts();
    // These are the numeric values of the enum members, so inserting a member before one of them
    // shifts the list. The check works both ways: a listed row without the placeholder fails, and
    // so does an unlisted row that has one, in either language.
    const std::vector<int32_t> withValue{0, 1, 2, 3, 4, 5, 6, 7, 11, 15, 34};
    for (const auto& row : texts.Rows()) {
        const bool listed =
            std::ranges::find(withValue, static_cast<int32_t>(row.effect)) != withValue.end();
        SCOPED_TRACE(Defs::ToString(row.effect));
        EXPECT_EQ(row.DescEN.find("{0}") != std::string::npos, listed);
        EXPECT_EQ(row.Desc.find("{0}") != std::string::npos, listed);
    }
}

TEST(EffectTextTableTest, EveryProblemOfTheFileIsListedWithItsRecordAndField) {
    // Record 0 is correct. Record 1 repeats its effect, record 2 has a misspelt effect, an empty
    // text and an extra key, and record 3 names Stack and lacks a field. The parser must gather
    // these into one exception instead of stopping at the first.
    const auto json = R"({"EffectTextList": [
        {"Effect": "attackUp", "Name": "a", "NameEN": "b", "Desc": "c", "DescEN": "d"},
        {"Effect": "attackUp", "Name": "a", "NameEN": "b", "Desc": "c", "DescEN": "d"},
        {"Effect": "attakUp", "Name": "a", "NameEN": "", "Desc": "c", "DescEN": "d", "Colour": 1},
        {"Effect": "Stack", "Name": "a", "NameEN": "b", "Desc": "c"}
    ]})";
    try {
        EffectTextTable::Parse("EffectText.json", json);
        // Reached only when Parse returns normally; without it the test would pass with no message
        // checked.
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        const std::string all = e.what();
        EXPECT_THAT(all, HasSubstr("EffectText.json: EffectTextList[1].Effect: \"attackUp\" has a row already"));
        EXPECT_THAT(all, HasSubstr("EffectText.json: EffectTextList[2].Effect: \"attakUp\" is not an effect"));
        EXPECT_THAT(all, HasSubstr("EffectText.json: EffectTextList[2].NameEN: empty text"));
        EXPECT_THAT(all, HasSubstr("EffectText.json: EffectTextList[2].Colour: unknown key"));
        EXPECT_THAT(all, HasSubstr("EffectText.json: EffectTextList[3].Effect: Stack never shows an icon"));
        EXPECT_THAT(all, HasSubstr("EffectText.json: EffectTextList[3].DescEN: missing"));
        // An effect without a row is a problem of the whole list, so this message carries no
        // record index.
        EXPECT_THAT(all, HasSubstr("EffectText.json: EffectTextList: no row for \"weakenCurse\""));
    }
}

TEST(EffectTextTableTest, BrokenJsonAndAMissingFileAreNamed) {
    EXPECT_THAT([] { EffectTextTable::Parse("EffectText.json", "{"); },
                ThrowsMessage<DataFileError>(HasSubstr("EffectText.json: ")));
    EXPECT_THAT([] { EffectTextTable::LoadFile("/nonexistent-folder"); },
                ThrowsMessage<DataFileError>(HasSubstr("EffectText.json: cannot be opened")));
    // The JSON is valid here but its top level is an array, so the expected list cannot be found
    // in it.
    EXPECT_THAT([] { EffectTextTable::Parse("EffectText.json", "[]"); },
                ThrowsMessage<DataFileError>(HasSubstr("EffectTextList: missing or not a list")));
}

// ---------------------------------------------------------------- resistance rolls


TEST(TryAddSkillEffectTest, EffectResistanceDecidesTheFirstDraw) {
    // The two equipment records differ in their paralyze resistance, and the case table picks one
    // by its index, with -1 for no equipment. Strong resistance lets 63 pass and stops 64, half of
    // the 128 possible draws.
    EquipData equips;
    for (int32_t i = 0; i < 2; ++i) {
        EquipParameter p;
        p.ID = i;
        p.RegistStrength_Paralyze = i == 0 ? Defs::REGIST_STRENGTH::Strong : Defs::REGIST_STRENGTH::Immune;
        equips.EquipParameterList.push_back(p);
    }
    struct Case { int32_t equip; std::vector<int32_t> draws; bool landed; };
    const Case cases[] = {
        {-1, {127, 127, 99}, true},  // no resistance: every first draw passes
        {0, {63, 0, 0}, true},       // resistance 1 passes below 64
        {0, {64}, false},
        {1, {0}, false},             // resistance 2 never passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equip);
        auto chara = MakeCharacter(20, 5, 1);
        if (c.equip >= 0) chara->AddEquip(std::make_shared<Equip>(equips.At(c.equip)));
        ScriptedRandomSource random;
        for (const int32_t d : c.draws) random.Push(d);
        EXPECT_EQ(chara->TryAddSkillEffect(Effect(EFFECTS::paralyze, 0, 2), {}, random), c.landed);
        // An empty script proves the number of draws: a failed first roll ends the attempt after
        // one, while a landing effect takes three, even when it has no element and is not Topple.
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(chara->IsEffect(EFFECTS::paralyze), c.landed);
    }
}

TEST(TryAddSkillEffectTest, ElementResistanceDecidesTheSecondDrawAndToppleTheThird) {
    // One target serves the whole table, with its resistances set in the record. The second draw
    // passes when it is below the factor: 31 is below 32 and lands, 32 does not. The factor 256
    // exceeds the highest draw, 127.
    test::RecordCharacter target;
    target.record.RegistStrength_Fire = Defs::REGIST_STRENGTH::Immune;  // factor 32
    target.record.RegistStrength_Ice = Defs::REGIST_STRENGTH::Weak;     // factor 256
    struct Case { Defs::ELEMENTS element; EFFECTS type; int32_t value; std::vector<int32_t> draws; bool landed; };
    const Case cases[] = {
        {Defs::ELEMENTS::FIRE, EFFECTS::attackDown, 1, {0, 31, 99}, true},
        {Defs::ELEMENTS::FIRE, EFFECTS::attackDown, 1, {0, 32}, false},
        {Defs::ELEMENTS::ICE, EFFECTS::attackDown, 1, {0, 127, 0}, true},  // weak: never escapes
        {Defs::ELEMENTS::ICE, EFFECTS::Topple, 30, {0, 0, 30}, true},      // lands when the draw is at most the value
        {Defs::ELEMENTS::ICE, EFFECTS::Topple, 30, {0, 0, 31}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Defs::ToString(c.type) << " " << c.draws.back());
        // The target is reused, so effects stored by an earlier case must go before the next one.
        target.GetEffects().clear();
        ScriptedRandomSource random;
        for (const int32_t d : c.draws) random.Push(d);
        EXPECT_EQ(target.TryAddSkillEffect(Effect(c.type, c.value, 2), {c.element}, random), c.landed);
        EXPECT_EQ(random.Remaining(), 0u);
        const auto& h = random.History();
        // The history is as long as the rolls that were made, hence the size checks before the
        // later entries. The first two draws have the bound 128, the third 100.
        EXPECT_EQ(h[0].b, 128);
        if (h.size() > 1) { EXPECT_EQ(h[1].b, 128); }
        if (h.size() > 2) { EXPECT_EQ(h[2].b, 100); }
    }
}

// The return value tells that the rolls were passed, not that the effect is stored. The observer
// is added after the blocking effect, so its single call belongs to the poison.
TEST(TryAddSkillEffectTest, ALandedEffectIsAnnouncedEvenWhenTheStoringRuleDropsIt) {
    auto c = MakeCharacter(20, 5, 1);
    c->AddSkillEffect(Effect(EFFECTS::BlockBadStatus, 0, 3));
    test::CountingObserver observer;
    c->AddObserver(&observer);
    ScriptedRandomSource random{0, 0, 0};
    EXPECT_TRUE(c->TryAddSkillEffect(Effect(EFFECTS::poison, 0, 3), {}, random));
    EXPECT_FALSE(c->IsEffect(EFFECTS::poison));
    EXPECT_EQ(observer.calls, 1);
}

// The second silence has 1 turn against the 3 already stored, so the list keeps one entry, yet the
// hook runs for both.
TEST(TryAddSkillEffectTest, ASilenceCallsOnSilencedEvenWhenDropped) {
    struct Silenceable final : Character {
        int32_t silenced = 0;
        void OnSilenced() override { ++silenced; }
    } c;
    c.AddSkillEffect(Effect(EFFECTS::silence, 0, 3));
    c.AddSkillEffect(Effect(EFFECTS::silence, 0, 1));  // shorter: dropped
    EXPECT_EQ(c.silenced, 2);
    EXPECT_EQ(c.GetEffects().size(), 1u);
}

// The buff goes from 2 turns to 3 and defenceDown from 3 to 2. attackDown stays at 1, as the relic
// does not shorten a debuff to nothing, and poison keeps its 3 turns, untouched by either relic.
TEST(TryAddSkillEffectTest, RelicsChangeTheTimeOfTheStoredBuffOrDebuff) {
    test::RelicCatalogue relics;
    auto c = MakeCharacter(20, 5, 1);
    c->AddRelic(relics.Make(Defs::RELICS::buffPlusOneTurn));
    c->AddRelic(relics.Make(Defs::RELICS::debuffMinusOneTurn));
    c->AddSkillEffect(Effect(EFFECTS::attackUp, 1, 2));
    c->AddSkillEffect(Effect(EFFECTS::attackDown, 1, 1));
    c->AddSkillEffect(Effect(EFFECTS::defenceDown, 1, 3));
    c->AddSkillEffect(Effect(EFFECTS::poison, 1, 3));
    ASSERT_EQ(c->GetEffects().size(), 4u);
    EXPECT_EQ(c->GetEffects()[0].GetEffectTime(), 3);
    EXPECT_EQ(c->GetEffects()[1].GetEffectTime(), 1);
    EXPECT_EQ(c->GetEffects()[2].GetEffectTime(), 2);
    EXPECT_EQ(c->GetEffects()[3].GetEffectTime(), 3);
}

}  // namespace
}  // namespace qb
