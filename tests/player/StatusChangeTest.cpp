/*
 * Checks that a status change answers the name, validity, price and rarity questions of an item,
 * keeps the stat data and money it was built with, and throws when asked for an identifier or an
 * instruction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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


TEST(StatusChangeTest, NamedInBothLanguagesWithNoIdentifierNorDescription) {
    const StatusChange change(StatusData(5, 5, 1, 0), -10, Defs::RARITY::Rare);
    EXPECT_EQ(change.GetName(LANGUAGE::jp), "能力値上昇");
    EXPECT_EQ(change.GetName(LANGUAGE::en), "Status UP");
    EXPECT_TRUE(change.IsValid());
    EXPECT_EQ(change.GetPrice(), 0);
    EXPECT_EQ(change.GetRarity(), Defs::RARITY::Rare);
    // The amount keeps its sign, and GetPrice stays 0 beside it, so the money a change costs is
    // read from this field and not from the price.
    EXPECT_EQ(change.moneyChange, -10);
    EXPECT_EQ(change.statusData, StatusData(5, 5, 1, 0));
    EXPECT_THROW((void)change.GetID(), NotImplementedError);
    EXPECT_THROW((void)change.GetInstruction(LANGUAGE::en), NotImplementedError);
}

}  // namespace
}  // namespace qb
