/*
 * Decodes a file with the game's own readers and lays the result out as JSON, so a file those
 * readers refuse throws instead of being shown in part. The ordered JSON type keeps the top-level
 * members as inserted, where the plain one would sort them.
 */
#include "persistence/SaveFileDump.h"

#include <filesystem>

#include "persistence/HistorySaveLoad.h"
#include "persistence/SaveLoadManager.h"
#include "persistence/StatisticsData.h"
#include "rules/DataFileError.h"

namespace qb {

nlohmann::ordered_json SaveFileDump::RunFile(const std::vector<uint8_t>& bytes, const std::string& fileName) {
    const SaveLoadManager::RunFileValues values = SaveLoadManager::ReadRunFile(bytes, fileName);
    // Called for its checks alone; the parsed result is dropped and the stored values are shown.
    // It is not given the file name, so the catch adds it.
    try {
        StatisticsData::FromJson(values.statistics);
    } catch (const DataFileError& e) {
        throw DataFileError({fileName + ": the statistics: " + e.what()});
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["version"] = SaveLoadManager::version;
    out["player"] = values.player;
    out["dungeon"] = values.dungeon;
    out["statistics"] = values.statistics;
    return out;
}

nlohmann::ordered_json SaveFileDump::HistoryFile(const std::vector<uint8_t>& bytes, const std::string& fileName) {
    HistoryDataContainer container;
    HistorySaveLoad::ReadHistoryFile(bytes, fileName, container);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : container.HistoryDatas) list.push_back(record.ToJson());
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["version"] = HistorySaveLoad::version;
    out["HistoryDatas"] = std::move(list);
    out["HistoryWholeData"] = container.HistoryWholeData.ToJson();
    return out;
}

bool SaveFileDump::LooksLikeHistory(const std::string& fileName) {
    // Only the last path component counts: saves/History.dat matches, History/run.dat does not.
    return std::filesystem::path(fileName).filename().string().rfind("History", 0) == 0;
}

}  // namespace qb
