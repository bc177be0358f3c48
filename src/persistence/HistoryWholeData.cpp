/*
 * Adds finished runs to the lifetime totals and converts the totals to and from a JSON object.
 * Lost runs add play time, damage, gold and defeated enemies just as won ones do. The integer
 * counts go through SaturatingAdd, while the times are plain float seconds.
 */
#include "persistence/HistoryWholeData.h"

#include <algorithm>

#include "persistence/CountMath.h"
#include "persistence/StoredMember.h"

namespace qb {

namespace {
constexpr const char* OWNER = "HistoryWholeData";
}

void HistoryWholeData::AddData(const StatisticsData& data, bool win) {
    playTime += data.gameTime;
    if (win) {
        clearNum = SaturatingAdd(clearNum, 1);
        // The first qualifying clear needs no special case because of the high starting value:
        // min(359999, 5400) gives 5400, and a later clear in 6000 seconds leaves 5400.
        if (data.difficulty != Defs::DIFFICULTY_TYPE::normal) fastestTime = std::min(fastestTime, data.gameTime);
    }
    damageDealed = SaturatingAdd(damageDealed, data.damageDealed);
    goldEarned = SaturatingAdd(goldEarned, data.goldEarned);
    enemyDefeated = SaturatingAdd(enemyDefeated, data.enemyDefeated);
}

nlohmann::json HistoryWholeData::ToJson() const {
    return nlohmann::json{{"fastestTime", fastestTime},   {"clearNum", clearNum},
                          {"playTime", playTime},         {"damageDealed", damageDealed},
                          {"goldEarned", goldEarned},     {"enemyDefeated", enemyDefeated}};
}

HistoryWholeData HistoryWholeData::FromJson(const nlohmann::json& j) {
    using namespace StoredMember;
    HistoryWholeData w;
    // The keys must stay exactly those of ToJson, including the spelling of "damageDealed", or
    // totals already stored can no longer be read.
    w.fastestTime = ReadSeconds(j, OWNER, "fastestTime");
    w.clearNum = ReadInt(j, OWNER, "clearNum");
    w.playTime = ReadSeconds(j, OWNER, "playTime");
    w.damageDealed = ReadInt(j, OWNER, "damageDealed");
    w.goldEarned = ReadInt(j, OWNER, "goldEarned");
    w.enemyDefeated = ReadInt(j, OWNER, "enemyDefeated");
    return w;
}

}  // namespace qb
