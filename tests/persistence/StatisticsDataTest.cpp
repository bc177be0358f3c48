/*
 * Checks the JSON form of a statistics record in both directions. One test writes a filled record,
 * takes it through CBOR and reads it back; the other starts from a valid default record, spoils a
 * single member and expects the reader to throw an error naming that member.
 */
#include "persistence/StatisticsData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "rules/DataFileError.h"

namespace qb {
namespace {

using ::testing::HasSubstr;

TEST(StatisticsDataTest, EveryFieldSurvivesItsStoredFormUnderItsOwnName) {
    StatisticsData d;
    d.difficulty = Defs::DIFFICULTY_TYPE::maniac;
    d.job = Defs::JOB_TYPE::tourist;
    // The counters from here on all differ, so two of them stored under each other's names would
    // break the round trip.
    d.maniacLevel = 10;
    d.enemyDefeated = 1;
    d.damageDealed = 2;
    d.damageTaken = 3;
    d.battleTurnPassed = 4;
    // A half is exact in float and double, so the stored number can be compared with plain
    // equality.
    d.gameTime = 1234.5f;
    d.blockedDamage = 5;
    d.goldEarned = 6;
    d.goldUsed = 7;
    const nlohmann::json j = d.ToJson();
    EXPECT_EQ(j["difficulty"], 2);
    EXPECT_EQ(j["job"], 3);
    EXPECT_EQ(j["gameTime"], 1234.5);
    EXPECT_EQ(j.size(), 11u);
    EXPECT_EQ(StatisticsData::FromJson(nlohmann::json::from_cbor(nlohmann::json::to_cbor(j))), d);
}

TEST(StatisticsDataTest, AProblemNamesTheRecordAndTheMember) {
    struct Case {
        const char* member;
        nlohmann::json value;
        const char* message;
    };
    for (const Case& c : {Case{"job", 4, "StatisticsData.job: 4 is not a member"},
                          {"job", -1, "StatisticsData.job: -1 is not a member"},
                          {"damageTaken", 1.5, "StatisticsData.damageTaken: expected a whole number, found number"},
                          {"goldUsed", nullptr, "StatisticsData.goldUsed: expected a whole number, found null"},
                          {"gameTime", -1.0, "StatisticsData.gameTime: -1.0 seconds is out of range"},
                          {"gameTime", 1e300, "StatisticsData.gameTime: 1e+300 seconds is out of range"},
                          {"maniacLevel", -1, "StatisticsData.maniacLevel: -1 is outside 0 to 10"}}) {
        SCOPED_TRACE(c.message);
        // Each case starts from a fresh valid record, so no earlier bad value can cause the error.
        nlohmann::json j = StatisticsData{}.ToJson();
        j[c.member] = c.value;
        EXPECT_THAT([&] { StatisticsData::FromJson(j); }, ::testing::ThrowsMessage<DataFileError>(c.message));
    }
}

}  // namespace
}  // namespace qb
