#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "rules/Defs.h"

namespace qb {

// One run's statistics: saved with the run and kept in every history record. A new record is all
// zero (normal, warrior).
struct StatisticsData {
    Defs::DIFFICULTY_TYPE difficulty = Defs::DIFFICULTY_TYPE::normal;
    Defs::JOB_TYPE job = Defs::JOB_TYPE::warrior;
    int32_t maniacLevel = 0;
    int32_t enemyDefeated = 0;
    int32_t damageDealed = 0;
    int32_t damageTaken = 0;
    int32_t battleTurnPassed = 0;
    float gameTime = 0.0f;
    int32_t blockedDamage = 0;
    int32_t goldEarned = 0;
    int32_t goldUsed = 0;

    // The stored form: one record with a named member per field.
    nlohmann::json ToJson() const;
    // Throws DataFileError naming the member that is missing or out of place.
    static StatisticsData FromJson(const nlohmann::json& j);

    bool operator==(const StatisticsData&) const = default;
};

}  // namespace qb
