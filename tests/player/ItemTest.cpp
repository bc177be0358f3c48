/*
 * Checks that an Item passes on the values of its ActivationParameter record, that its stored
 * identifier finds the same record again, and that each kind of player object consults the right
 * slot limit before a discard question. Potion supplies the records, and the catalogue test places
 * them so that identifier and position differ by one. The discard test puts an Item, Equip, Skill,
 * Relic and StatusChange against the same Slots stub.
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
// Refers into the object above, which therefore has to be defined first and stay alive for as long
// as a Skill uses the manager.
const ManiacManager& NO_MANIAC = NO_MANIAC_RUN.maniac;


ActivationParameter Potion(int32_t id) {
    ActivationParameter p;
    p.Name = "薬";
    p.NameEN = "Potion";
    p.ID = id;
    p.EffectType = 3;
    p.EffectValue1 = 20;
    p.EffectValue2 = 2;
    p.Accuracy = 80;
    p.Price = 15;
    p.Element = {ELEMENTS::FIRE, ELEMENTS::ICE};
    p.canActivateInStateMove = true;
    return p;
}

TEST(ItemTest, ActivationValuesComeFromTheRecordAndElementsAreAFreshList) {
    const ActivationParameter record = Potion(4);
    const Item item(record);
    EXPECT_EQ(item.GetID(), 4);
    EXPECT_EQ(item.GetEffectType(), 3);
    EXPECT_EQ(item.GetEffectValue1(), 20);
    EXPECT_EQ(item.GetEffectValue2(), 2);
    EXPECT_EQ(item.GetAccuracy(), 80);
    EXPECT_TRUE(item.IsActivatable());
    EXPECT_TRUE(item.GetCanActivateInMove());
    // The returned list belongs to the caller. Adding a third element here must change neither the
    // next answer of the item nor the shared record, so both still hold two.
    auto elements = item.GetElements();
    elements.push_back(ELEMENTS::CURSE);
    EXPECT_EQ(item.GetElements().size(), 2u);
    EXPECT_EQ(record.Element.size(), 2u);
}

TEST(ItemTest, IdentifierOneIsTheFirstRecordAndAnEmptyItemStaysEmptyAfterALoad) {
    ItemData catalogue;
    // Item identifiers start at one, unlike those of equipment, so identifier n sits at position n
    // - 1: 4 is found at index 3 and 1 at index 0.
    catalogue.ItemParameterList = {Potion(1), Potion(2), Potion(3), Potion(4)};
    const Item fourth(catalogue.ItemParameterList[3]);
    const auto json = fourth.ToJson();
    EXPECT_EQ(json, (nlohmann::json{{"isValid", true}, {"id", 4}}));
    EXPECT_EQ(Item::FromJson(json, catalogue).GetParameter(), &catalogue.ItemParameterList[3]);
    EXPECT_EQ(Item::FromJson(nlohmann::json{{"isValid", true}, {"id", 1}}, catalogue).GetParameter(),
              &catalogue.ItemParameterList[0]);

    const Item empty;
    // An empty item is written with identifier 1, which is also a real record in this catalogue.
    // Only the false flag keeps the load below from turning it into a potion.
    EXPECT_EQ(empty.ToJson(), (nlohmann::json{{"isValid", false}, {"id", 1}}));
    const Item back = Item::FromJson(empty.ToJson(), catalogue);
    EXPECT_FALSE(back.IsValid());
    EXPECT_FALSE(back.GetCanActivateInMove());
    EXPECT_EQ(back.GetName(LANGUAGE::jp), "");
}

TEST(ItemTest, AskingToDiscardFollowsTheSlotsOfEachKind) {
    const ActivationParameter itemRecord = Potion(1);
    // Default records are enough in this test, because the answers depend on the slots and not on
    // the record contents.
    const EquipParameter equipRecord;
    SkillParameter skillRecord;
    RelicParameter relicRecord;
    const Item item(itemRecord);
    const Equip equip(equipRecord);
    const Skill skill(skillRecord, NO_MANIAC);
    const Relic relic(relicRecord);
    const StatusChange change(StatusData(1, 1, 1, 1), 0, Defs::RARITY::Common);
    Slots slots;
    // Only the item slots are full, so only the item may ask.
    slots.item = true;
    EXPECT_TRUE(item.IsNeedToAskDiscard(slots));
    EXPECT_FALSE(equip.IsNeedToAskDiscard(slots));
    EXPECT_FALSE(skill.IsNeedToAskDiscard(slots));
    // The order is equip, item, skill. This is the reverse of the case before: everything but the
    // item slots is full.
    slots = Slots{true, false, true};
    EXPECT_FALSE(item.IsNeedToAskDiscard(slots));
    EXPECT_TRUE(equip.IsNeedToAskDiscard(slots));
    EXPECT_TRUE(skill.IsNeedToAskDiscard(slots));
    // Even with all three limits reached, relics and status changes never ask, since neither is
    // tied to one of these slots.
    slots = Slots{true, true, true};
    EXPECT_FALSE(relic.IsNeedToAskDiscard(slots));
    EXPECT_FALSE(change.IsNeedToAskDiscard(slots));
}

}  // namespace
}  // namespace qb
