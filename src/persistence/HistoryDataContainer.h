#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/HistoryData.h"
#include "persistence/HistoryWholeData.h"

namespace qb {

class SaveFileReader;
class SaveFileWriter;

// The history file's contents in memory: the finished runs, oldest first, and the lifetime totals.
class HistoryDataContainer {
public:
    static constexpr size_t MAX_RECORDS = 100;

    std::vector<HistoryData> HistoryDatas;
    // Named like its type, as the file's own member is.
    qb::HistoryWholeData HistoryWholeData;

    // Appends a record (dropping the oldest when 100 are kept already) and counts it in the totals.
    // Line breaks are taken out of the reason so that it shows as one line.
    void AddData(const StatisticsData& data, nlohmann::json player, bool isWin,
                 const std::string& deathReason, const LocalDateTime& when);

    // Writes the list, then the totals, as two messages.
    void Save(SaveFileWriter& file) const;
    // Reads the list, then the totals. On a problem it throws DataFileError and keeps what it had read
    // up to there: the records before the first bad one, and no totals unless they were whole.
    void Load(SaveFileReader& file);

    static std::string RemoveLineBreaks(const std::string& text);
};

}  // namespace qb
