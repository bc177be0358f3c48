#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "persistence/StatisticsData.h"

namespace qb {

// Lifetime totals over every finished run. Dropping the oldest record from the history never changes
// them.
struct HistoryWholeData {
    // 99:59:59 on the history screen until a hard or maniac run is cleared.
    static constexpr float FASTEST_TIME_INITIAL = 359999.0f;

    float fastestTime = FASTEST_TIME_INITIAL;
    int32_t clearNum = 0;
    float playTime = 0.0f;
    int32_t damageDealed = 0;
    int32_t goldEarned = 0;
    int32_t enemyDefeated = 0;

    // Counts one finished run. Only a clear on hard or maniac can lower the fastest time.
    void AddData(const StatisticsData& data, bool win);

    nlohmann::json ToJson() const;
    static HistoryWholeData FromJson(const nlohmann::json& j);

    bool operator==(const HistoryWholeData&) const = default;
};

}  // namespace qb
