/*
 * Converts one run's statistics to a JSON record and back, under member names that both directions
 * must spell alike.
 */
#include "persistence/StatisticsData.h"

#include "persistence/StoredMember.h"

namespace qb {

namespace {
constexpr const char* OWNER = "StatisticsData";
}

nlohmann::json StatisticsData::ToJson() const {
    // The enumerations are stored as integers, so giving a member another value changes the
    // meaning of files already written.
    return nlohmann::json{
        {"difficulty", static_cast<int32_t>(difficulty)},
        {"job", static_cast<int32_t>(job)},
        {"maniacLevel", maniacLevel},
        {"enemyDefeated", enemyDefeated},
        {"damageDealed", damageDealed},
        {"damageTaken", damageTaken},
        {"battleTurnPassed", battleTurnPassed},
        {"gameTime", gameTime},
        {"blockedDamage", blockedDamage},
        {"goldEarned", goldEarned},
        {"goldUsed", goldUsed},
    };
}

StatisticsData StatisticsData::FromJson(const nlohmann::json& j) {
    using namespace StoredMember;
    // Members are read into a local record and the first bad one throws, so no half-filled result
    // gets out. Plain counts may be any 32-bit integer, negative included; among the integers only
    // maniacLevel has bounds of its own.
    StatisticsData d;
    d.difficulty = ReadEnum<Defs::DIFFICULTY_TYPE>(j, OWNER, "difficulty");
    d.job = ReadEnum<Defs::JOB_TYPE>(j, OWNER, "job");
    d.maniacLevel = ReadIntInRange(j, OWNER, "maniacLevel", 0, Defs::MANIAC_LEVEL_MAX);
    d.enemyDefeated = ReadInt(j, OWNER, "enemyDefeated");
    d.damageDealed = ReadInt(j, OWNER, "damageDealed");
    d.damageTaken = ReadInt(j, OWNER, "damageTaken");
    d.battleTurnPassed = ReadInt(j, OWNER, "battleTurnPassed");
    d.gameTime = ReadSeconds(j, OWNER, "gameTime");
    d.blockedDamage = ReadInt(j, OWNER, "blockedDamage");
    d.goldEarned = ReadInt(j, OWNER, "goldEarned");
    d.goldUsed = ReadInt(j, OWNER, "goldUsed");
    return d;
}

}  // namespace qb
