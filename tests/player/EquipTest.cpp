/*
 * Checks how an Equip answers from the EquipParameter record it points at: texts by language,
 * resistances by element or effect, on-hit effects decided by random draws, and a stored form of
 * just a validity flag and an identifier. Most tests start from the record built by Sword and
 * compare what the Equip reports with the values set there. An Equip keeps the address of its
 * record, so each test declares the record or catalogue before the Equip and leaves it in place
 * while the Equip is used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/null/ScriptedRandomSource.h"
#include "player/Equip.h"
#include "player/Item.h"
#include "player/PlayerObjFixtures.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "player/StatusChange.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using Defs::EFFECTS;
using Defs::ELEMENTS;
using Defs::LANGUAGE;
using Defs::REGIST_STRENGTH;
using test::Eff;
using test::Slots;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const test::NoManiac NO_MANIAC_RUN;
const ManiacManager& NO_MANIAC = NO_MANIAC_RUN.maniac;


// Neighbouring resistance fields hold different levels, so a getter that reads the field next to
// the right one is caught. No field is Middle, which means a Middle answer can only come from the
// fallback and not from this record.
EquipParameter Sword() {
    EquipParameter p;
    p.Name = "剣";
    p.NameEN = "Sword";
    p.ID = 1;
    p.Atk = 5;
    p.Def = 1;
    p.Price = 40;
    p.Instruction = "よく切れる";
    p.InstructionEN = "Sharp";
    p.Rarity = Defs::RARITY::UnCommon;
    p.IconSprite = "sword";
    p.RegistStrength_Fire = REGIST_STRENGTH::Immune;
    p.RegistStrength_Ice = REGIST_STRENGTH::Strong;
    p.RegistStrength_Thunder = REGIST_STRENGTH::Weak;
    p.RegistStrength_Curse = REGIST_STRENGTH::Strong;
    p.RegistStrength_Silence = REGIST_STRENGTH::Immune;
    p.RegistStrength_Paralyze = REGIST_STRENGTH::Weak;
    p.RegistStrength_Poison = REGIST_STRENGTH::Strong;
    p.RegistStrength_Darkness = REGIST_STRENGTH::Immune;
    return p;
}

TEST(EquipTest, TextsFollowTheLanguageAndAnEmptyEquipHasNoName) {
    const EquipParameter record = Sword();
    const Equip sword(record);
    EXPECT_EQ(sword.GetName(LANGUAGE::en), "Sword");
    EXPECT_EQ(sword.GetName(LANGUAGE::jp), "剣");
    EXPECT_EQ(sword.GetInstruction(LANGUAGE::en), "Sharp");
    EXPECT_EQ(sword.GetInstruction(LANGUAGE::jp), "よく切れる");
    // Any value but English reads as Japanese.
    EXPECT_EQ(sword.GetName(static_cast<LANGUAGE>(7)), "剣");
    EXPECT_EQ(sword.GetID(), 1);
    EXPECT_EQ(sword.GetPrice(), 40);
    EXPECT_EQ(sword.GetRarity(), Defs::RARITY::UnCommon);
    EXPECT_EQ(sword.GetSprite(), "sword");
    EXPECT_TRUE(sword.IsValid());
    EXPECT_FALSE(sword.IsActivatable());
    EXPECT_EQ(sword.GetParameter(), &record);  // the shared record, not a copy

    // An Equip without a record stands for an empty slot. Its name must still be readable in both
    // languages and come back as an empty string.
    const Equip empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetName(LANGUAGE::en), "");
    EXPECT_EQ(empty.GetName(LANGUAGE::jp), "");
}

TEST(EquipTest, ResistancesComeFromTheMatchingRecordFieldAndOthersAreMiddle) {
    const EquipParameter record = Sword();
    const Equip sword(record);
    struct ElementCase { ELEMENTS e; REGIST_STRENGTH s; };
    // PENETRATION is the odd one out: Sword sets no resistance for it, so the expected answer is
    // the neutral Middle.
    for (const auto c : {ElementCase{ELEMENTS::FIRE, REGIST_STRENGTH::Immune}, {ELEMENTS::ICE, REGIST_STRENGTH::Strong},
                         {ELEMENTS::THUNDER, REGIST_STRENGTH::Weak}, {ELEMENTS::CURSE, REGIST_STRENGTH::Strong},
                         {ELEMENTS::PENETRATION, REGIST_STRENGTH::Middle}}) {
        // All cases share one expectation, so the trace is what tells which element failed.
        SCOPED_TRACE(Defs::ToString(c.e));
        EXPECT_EQ(sword.GetElementRegist(c.e), c.s);
    }
    struct EffectCase { EFFECTS e; REGIST_STRENGTH s; };
    // The first four effects have a field in the record. Topple, Stun and death have none set by
    // Sword and must fall back to Middle.
    for (const auto c : {EffectCase{EFFECTS::silence, REGIST_STRENGTH::Immune},
                         {EFFECTS::paralyze, REGIST_STRENGTH::Weak}, {EFFECTS::poison, REGIST_STRENGTH::Strong},
                         {EFFECTS::darkness, REGIST_STRENGTH::Immune}, {EFFECTS::Topple, REGIST_STRENGTH::Middle},
                         {EFFECTS::Stun, REGIST_STRENGTH::Middle}, {EFFECTS::death, REGIST_STRENGTH::Middle}}) {
        SCOPED_TRACE(Defs::ToString(c.e));
        EXPECT_EQ(sword.GetEffectRegist(c.e), c.s);
    }
}

TEST(EquipTest, OnHitEffectsDrawOncePerEntryAndLandBelowTheirPercentage) {
    EquipParameter record = Sword();
    record.OnHitEffect = {Eff(EFFECTS::poison, 1, 2), Eff(EFFECTS::paralyze, 1, 1), Eff(EFFECTS::darkness, 10, 3),
                          Eff(EFFECTS::silence, 1, 2)};
    // Percentages pair with the effects above by position: poison 0, paralyze 100, darkness 30,
    // silence 30. Reordering one list without the other changes which effect can land.
    record.OnHitEffectPercent = {0, 100, 30, 30};
    const Equip equip(record);
    // 0 % never lands even on the lowest draw, 100 % lands on the highest; 30 % lands on 29, not on 30.
    ScriptedRandomSource random{0, 99, 29, 30};
    // The list starts with one entry so that the test can tell appending from overwriting.
    std::vector<EffectParameter> list{Eff(EFFECTS::attackUp, 1, 1)};
    equip.AddOnHitEffectList(list, random);
    // One entry was there before and two of the four landed: 99 is below 100 and 29 is below 30,
    // while 0 is not below 0 and 30 is not below 30.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].EffectID, EFFECTS::attackUp);  // appended after what was there
    EXPECT_EQ(list[1].EffectID, EFFECTS::paralyze);
    EXPECT_EQ(list[2].EffectID, EFFECTS::darkness);
    // Entries at 0 % and 100 % use up a draw too. Skipping the draw for a certain result would
    // hand the following entries the wrong scripted numbers.
    ASSERT_EQ(random.History().size(), 4u);
    // The upper bound 100 is exclusive, so a draw lies between 0 and 99 and a percentage of 30 is
    // met by exactly the thirty values 0 to 29.
    for (const auto& draw : random.History()) {
        EXPECT_EQ(draw.a, 0);
        EXPECT_EQ(draw.b, 100);
    }
}

TEST(EquipTest, StoredFormHasItsMembersAndFindsTheRecordAgainByPosition) {
    EquipData catalogue;
    // Equipment identifiers count from zero and equal the position in this list, so the sword with
    // identifier 1 has to be the second record.
    catalogue.EquipParameterList = {EquipParameter{}, Sword()};
    catalogue.EquipParameterList[0].ID = 0;
    // The Equip is built on the catalogue's own element, not on a separate Sword(), and the list
    // must not grow afterwards because that could move the records it points at.
    const Equip sword(catalogue.EquipParameterList[1]);
    const auto json = sword.ToJson();
    EXPECT_EQ(json, (nlohmann::json{{"isValid", true}, {"id", 1}}));
    const Equip back = Equip::FromJson(json, catalogue);
    EXPECT_TRUE(back.IsValid());
    // Comparing addresses shows that loading links back to the catalogue's record; equal contents
    // would not prove that.
    EXPECT_EQ(back.GetParameter(), &catalogue.EquipParameterList[1]);

    // Position 0 exists in this catalogue, yet the result stays empty: the stored validity flag
    // decides, not whether the identifier can be found.
    const Equip empty = Equip::FromJson(Equip().ToJson(), catalogue);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetName(LANGUAGE::en), "");
}

TEST(EquipTest, RestoringAnIdOutsideTheCatalogueNamesBoth) {
    EquipData catalogue;
    catalogue.EquipParameterList = {EquipParameter{}};
    // With a single record only position 0 is valid. The message has to give both the bad position
    // and the catalogue size so that a broken save can be diagnosed.
    EXPECT_THAT([&] { Equip::FromJson(nlohmann::json{{"isValid", true}, {"id", 5}}, catalogue); },
                ThrowsMessage<DataFileError>(HasSubstr("Equip.id: position 5 is outside EquipData (1 records)")));
    // Identifier 0 would be in range here, so the text in place of a boolean is the only possible
    // cause. It is refused, not converted.
    EXPECT_THAT([&] { Equip::FromJson(nlohmann::json{{"isValid", "yes"}, {"id", 0}}, catalogue); },
                ThrowsMessage<DataFileError>(HasSubstr("Equip.isValid: expected true or false, found string")));
    EXPECT_THAT([&] { Equip::FromJson(nlohmann::json{{"isValid", true}}, catalogue); },
                ThrowsMessage<DataFileError>(HasSubstr("Equip.id: missing")));
}

}  // namespace
}  // namespace qb
