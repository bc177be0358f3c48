#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "host/services/IClock.h"
#include "persistence/StatisticsData.h"

namespace qb {

// One finished run, won or lost, as the history keeps it.
struct HistoryData {
    StatisticsData data;
    // The adventurer at the end of the run in its stored form (the player's own named members), kept
    // as it was written: the history screen turns it back into a Player when it shows the record.
    nlohmann::json player = nlohmann::json::object();
    bool win = false;
    // For a death, the game-over screen's record text on one line; empty for a clear.
    std::string deathReason;
    LocalDateTime historyWhen;

    nlohmann::json ToJson() const;
    // Throws DataFileError naming the member; `owner` names the record ("HistoryDatas[3]").
    static HistoryData FromJson(const nlohmann::json& j, const std::string& owner);
};

// The stored form of a local date and time: its six parts as named members.
nlohmann::json DateTimeToJson(const LocalDateTime& when);
LocalDateTime DateTimeFromJson(const nlohmann::json& j, const std::string& owner);

}  // namespace qb
