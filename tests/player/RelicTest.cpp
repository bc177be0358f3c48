/*
 * Checks a single relic: it is neutral when asked for equipment values, its one-time effect can be
 * spent, and that state survives storage. The tests build a relic from a record, call SetUsed, and
 * compare the getters, the JSON and the relic loaded from it.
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


TEST(RelicTest, ARelicAddsNothingAsEquipmentAndSpendsItsEffectOnce) {
    RelicParameter record;
    record.ID = Defs::RELICS::phoenix;
    record.NameEN = "Phoenix";
    record.Name = "不死鳥";
    Relic relic(record);
    EXPECT_EQ(relic.GetID(), 15);
    EXPECT_EQ(relic.GetRelicID(), Defs::RELICS::phoenix);
    EXPECT_EQ(relic.GetAtk(), 0);
    EXPECT_EQ(relic.GetDef(), 0);
    // Middle is the neutral step here, so a relic's resistance must come from the relic rules and
    // not from these getters.
    EXPECT_EQ(relic.GetElementRegist(ELEMENTS::FIRE), REGIST_STRENGTH::Middle);
    EXPECT_EQ(relic.GetEffectRegist(EFFECTS::poison), REGIST_STRENGTH::Middle);
    EXPECT_TRUE(relic.GetRemainEffect());
    relic.SetUsed();
    EXPECT_FALSE(relic.GetRemainEffect());
    EXPECT_TRUE(Relic().GetRemainEffect());
}

TEST(RelicTest, ASpentRelicStaysSpentAfterALoad) {
    RelicData catalogue;
    for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
        RelicParameter p;
        p.ID = static_cast<Defs::RELICS>(i);
        catalogue.RelicParameterList.push_back(p);
    }
    Relic relic(catalogue.At(Defs::RELICS::phoenix));
    relic.SetUsed();
    const auto json = relic.ToJson();
    // Only the identifier and the state are stored; names and other record fields come from the
    // catalogue on loading.
    EXPECT_EQ(json, (nlohmann::json{{"isValid", true}, {"id", 15}, {"RemainEffect", false}}));
    const Relic back = Relic::FromJson(json, catalogue);
    EXPECT_FALSE(back.GetRemainEffect());
    // The loaded relic points at the catalogue's own record, so the catalogue must outlive it.
    EXPECT_EQ(back.GetParameter(), &catalogue.RelicParameterList[15]);
    EXPECT_THAT([&] { Relic::FromJson(nlohmann::json{{"isValid", true}, {"id", 30}, {"RemainEffect", true}}, catalogue); },
                ThrowsMessage<DataFileError>(HasSubstr("Relic.id: 30 is not a member")));
}

}  // namespace
}  // namespace qb
