#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/services/IClock.h"
#include "persistence/StatisticsData.h"
#include "player/Player.h"

namespace qb {

// One finished run, won or lost, as the history keeps it.
struct HistoryData {
    StatisticsData data;
    // The adventurer at the end of the run in the Player's stored form, kept as it was written, so that
    // a record stays readable even when a later catalogue no longer has one of its objects; the
    // history screen turns it back into a Player (RestorePlayer) when it shows the record.
    nlohmann::json player = nlohmann::json::object();
    bool win = false;
    // For a death, the game-over screen's record text on one line; empty for a clear.
    std::string deathReason;
    LocalDateTime historyWhen;

    // The adventurer as a Player again, over the current catalogues; it reports to `statistics` like any
    // player, though a screen only reads it. Throws DataFileError when the record no longer fits them.
    std::unique_ptr<Player> RestorePlayer(const Player::Catalogues& catalogues, IRunStatisticsSink& statistics) const;

    nlohmann::json ToJson() const;
    // Appends the CBOR of ToJson() to `payload`, with the adventurer encoded where it is kept instead of
    // copied into a new object first.
    void AppendCbor(std::vector<uint8_t>& payload) const;
    // Throws DataFileError naming the member; `owner` names the record ("HistoryDatas[3]").
    static HistoryData FromJson(const nlohmann::json& j, const std::string& owner);
};

// The stored form of a local date and time: its six parts as named members.
nlohmann::json DateTimeToJson(const LocalDateTime& when);
LocalDateTime DateTimeFromJson(const nlohmann::json& j, const std::string& owner);

}  // namespace qb
