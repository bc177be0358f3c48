/*
 * Converts one finished run between its struct, a JSON object and CBOR bytes. ToJson and
 * AppendCbor describe the same five members, and FromJson reads them back by name, so a change to
 * one of the three has to be made in all of them. The adventurer passes through as raw JSON:
 * loading only checks that it is an object, and its contents are first interpreted in
 * RestorePlayer.
 */
#include "persistence/HistoryData.h"

#include "persistence/SaveFileWriter.h"
#include "persistence/StoredMember.h"

namespace qb {

nlohmann::json DateTimeToJson(const LocalDateTime& when) {
    return nlohmann::json{{"year", when.year},   {"month", when.month},   {"day", when.day},
                          {"hour", when.hour},   {"minute", when.minute}, {"second", when.second}};
}

// The achievements file stores its unlock times through this pair too, so changing a member name
// or a range affects both stored formats.
LocalDateTime DateTimeFromJson(const nlohmann::json& j, const std::string& owner) {
    using StoredMember::ReadIntInRange;
    LocalDateTime when;
    when.year = ReadIntInRange(j, owner, "year", 1, 9999);
    when.month = ReadIntInRange(j, owner, "month", 1, 12);
    when.day = ReadIntInRange(j, owner, "day", 1, 31);
    when.hour = ReadIntInRange(j, owner, "hour", 0, 23);
    when.minute = ReadIntInRange(j, owner, "minute", 0, 59);
    // 60 is a leap second.
    when.second = ReadIntInRange(j, owner, "second", 0, 60);
    return when;
}

std::unique_ptr<Player> HistoryData::RestorePlayer(const Player::Catalogues& catalogues,
                                                   IRunStatisticsSink& statistics) const {
    return Player::FromJson(player, catalogues, statistics);
}

nlohmann::json HistoryData::ToJson() const {
    return nlohmann::json{{"data", data.ToJson()},
                          {"player", player},
                          {"win", win},
                          {"deathReason", deathReason},
                          {"historyWhen", DateTimeToJson(historyWhen)}};
}

void HistoryData::AppendCbor(std::vector<uint8_t>& payload) const {
    // The members in the order of their keys, as the stored object sorts them.
    const auto member = [&payload](const char* key, const nlohmann::json& value) {
        nlohmann::json::to_cbor(nlohmann::json(key), payload);
        nlohmann::json::to_cbor(value, payload);
    };
    // CBOR announces the number of members before the members themselves, so this must equal the
    // number of member() calls below. With 5 announced and 6 written, a reader would take the
    // sixth key for the start of the next value.
    constexpr size_t MEMBERS = 5;
    SaveFileWriter::AppendCborHead(payload, SaveFileWriter::CborContainer::object, MEMBERS);
    member("data", data.ToJson());
    member("deathReason", deathReason);
    member("historyWhen", DateTimeToJson(historyWhen));
    member("player", player);
    member("win", win);
}

HistoryData HistoryData::FromJson(const nlohmann::json& j, const std::string& owner) {
    using namespace StoredMember;
    HistoryData h;
    try {
        // The statistics are read without being told their owner, so a problem is rethrown with
        // the record and member in front; otherwise the message could not tell which run is
        // damaged.
        h.data = StatisticsData::FromJson(Get(j, owner, "data"));
    } catch (const DataFileError& e) {
        throw DataFileError({Where(owner, "data") + ": " + e.what()});
    }
    h.player = Get(j, owner, "player");
    ExpectObject(h.player, Where(owner, "player"));
    h.win = ReadBool(j, owner, "win");
    h.deathReason = ReadText(j, owner, "deathReason");
    h.historyWhen = DateTimeFromJson(Get(j, owner, "historyWhen"), Where(owner, "historyWhen"));
    return h;
}

}  // namespace qb
