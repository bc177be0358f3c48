#include "persistence/HistoryDataContainer.h"

#include <utility>

#include "persistence/SaveFileReader.h"
#include "persistence/SaveFileWriter.h"
#include "rules/DataFileError.h"

namespace qb {

std::string HistoryDataContainer::RemoveLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

void HistoryDataContainer::AddData(const StatisticsData& data, nlohmann::json player, bool isWin,
                                   const std::string& deathReason, const LocalDateTime& when) {
    while (HistoryDatas.size() >= MAX_RECORDS) HistoryDatas.erase(HistoryDatas.begin());
    HistoryData record;
    record.data = data;
    record.player = std::move(player);
    record.win = isWin;
    record.deathReason = RemoveLineBreaks(deathReason);
    record.historyWhen = when;
    HistoryDatas.push_back(std::move(record));
    HistoryWholeData.AddData(data, isWin);
}

void HistoryDataContainer::Save(SaveFileWriter& file) const {
    // The list is encoded record by record: the same bytes as the list made into one value, without a
    // copy of every stored adventurer.
    std::vector<uint8_t> list;
    SaveFileWriter::AppendCborHead(list, SaveFileWriter::CborContainer::list, HistoryDatas.size());
    for (const auto& record : HistoryDatas) record.AppendCbor(list);
    file.AppendEncoded(list);
    file.Append(HistoryWholeData.ToJson());
}

void HistoryDataContainer::Load(SaveFileReader& file) {
    const nlohmann::json list = file.Next("the list of runs");
    if (!list.is_array()) file.Fail("the list of runs", std::string("expected a list, found ") + list.type_name());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string owner = "HistoryDatas[" + std::to_string(i) + "]";
        try {
            HistoryDatas.push_back(HistoryData::FromJson(list[i], owner));
        } catch (const DataFileError& e) {
            file.Fail("the list of runs", e.what());
        }
    }
    // A file written by hand or by another build may hold more; the oldest go, as on an addition.
    while (HistoryDatas.size() > MAX_RECORDS) HistoryDatas.erase(HistoryDatas.begin());

    const nlohmann::json totals = file.Next("the totals");
    try {
        HistoryWholeData = qb::HistoryWholeData::FromJson(totals);
    } catch (const DataFileError& e) {
        file.Fail("the totals", e.what());
    }
}

}  // namespace qb
