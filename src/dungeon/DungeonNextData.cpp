/*
 * Keeps the rows of rooms ahead in step with the walk and converts them to and from the saved run.
 * A move takes two calls in a fixed order: OnMove narrows the rows to what the chosen door leads
 * to, then AddFutureDungeon drops the front row and puts a new one at the back. Rows of 2, 3 and 4
 * rooms become 1, 2 and 3, then 2, 3 and the new row. Called the other way round, the new row
 * would lose a room too. FromJson checks counts, kinds and signs as it reads.
 */
#include "dungeon/DungeonNextData.h"

#include <string>
#include <utility>

#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "persistence/StoredMember.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

constexpr const char* OWNER = "DungeonNextData";

// The kind is compared as a JSON value, so one that is not a string matches no branch and ends at
// the error, which prints what was found.
std::shared_ptr<IDungeonEvent> ReadRoom(const nlohmann::json& j, const DungeonRestoreContext& context,
                                        const std::string& at) {
    const auto& kind = StoredMember::Get(j, at, "kind");
    if (kind == DungeonEventEnemy::KIND) return DungeonEventEnemy::FromJson(j, context);
    if (kind == DungeonEventRandom::KIND) return DungeonEventRandom::FromJson(j);
    if (kind == DungeonEventShop::KIND) return DungeonEventShop::FromJson(j, context.objects);
    if (kind == DungeonEventTreasure::KIND) return DungeonEventTreasure::FromJson(j, context.objects);
    throw DataFileError({at + ".kind: " + kind.dump() +
                         ", expected \"DungeonEventEnemy\", \"DungeonEventRandom\", \"DungeonEventShop\" or "
                         "\"DungeonEventTreasure\""});
}

// A row ahead never holds more rooms than it was made with: 2, 3 and 4 for rows 0, 1 and 2.
DungeonEventList ReadRow(const nlohmann::json& j, size_t row, const DungeonRestoreContext& context) {
    const std::string at = std::string(OWNER) + ".dungeonEvents[" + std::to_string(row) + "]";
    if (!j.is_array()) throw DataFileError({at + ": expected a list, found " + j.type_name()});
    const size_t most = row + Defs::DUNGEON_CHOICE_NUM;
    // Only the upper limit is checked: a shorter row, even an empty one, is accepted.
    if (j.size() > most)
        throw DataFileError({at + ": " + std::to_string(j.size()) + " rooms, expected at most " + std::to_string(most)});
    DungeonEventList rooms;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string roomAt = at + "[" + std::to_string(i) + "]";
        // ReadAt puts the row and room in front of messages that lack them. Those from ReadRoom
        // itself already start with roomAt and are not prefixed twice.
        rooms.push_back(ReadAt(roomAt, [&] { return ReadRoom(j[i], context, roomAt); }));
    }
    return rooms;
}

// Upper limits are not checked here, since they depend on the dungeon catalogue, which this reader
// is not given.
int32_t ReadNotNegative(const nlohmann::json& j, std::string_view member) {
    const int32_t value = StoredMember::ReadInt(j, OWNER, member);
    if (value < 0)
        throw DataFileError({StoredMember::Where(OWNER, member) + ": " + std::to_string(value) + ", expected 0 or more"});
    return value;
}

void CutRow(DungeonEventList& row, bool leftmost) {
    // A single room is the only way on, so it stays whichever door was chosen. This also keeps
    // erase and pop_back away from an empty row.
    if (row.size() <= 1) return;
    if (leftmost)
        row.erase(row.begin());
    else
        row.pop_back();
}

}  // namespace

void DungeonNextData::AddFutureDungeon(DungeonEventList dungeonNext) {
    // Runs from front to back, so each row is moved forward before its own place is overwritten.
    for (size_t i = 0; i + 1 < dungeonEvents.size(); ++i) dungeonEvents[i] = std::move(dungeonEvents[i + 1]);
    dungeonEvents.back() = std::move(dungeonNext);
}

// Room j leads to rooms j and j + 1. The right door (1) therefore reaches rooms 1 and 2 of row 1
// and rooms 1 to 3 of row 2, so index 0 goes in both. The left door mirrors this at the other end.
void DungeonNextData::OnMove(DungeonMoveType moveType) {
    switch (moveType) {
        case DungeonMoveType::right: CutLeft(); return;
        case DungeonMoveType::left: CutRight(); return;
    }
    throw NotImplementedError("DungeonNextData::OnMove: no rule for this move type");
}

void DungeonNextData::CutLeft() {
    for (auto& row : dungeonEvents) CutRow(row, true);
}

void DungeonNextData::CutRight() {
    for (auto& row : dungeonEvents) CutRow(row, false);
}

nlohmann::json DungeonNextData::ToJson() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : dungeonEvents) {
        nlohmann::json rooms = nlohmann::json::array();
        // Each entry has to point to a room, as it is dereferenced without a test.
        for (const auto& room : row) rooms.push_back(room->ToJson());
        rows.push_back(std::move(rooms));
    }
    return {{"dungeonEvents", std::move(rows)},
            {"dungeonID", dungeonID},
            {"dungeonLevel", dungeonLevel},
            {"dungeonPosition", dungeonPosition}};
}

DungeonNextData DungeonNextData::FromJson(const nlohmann::json& j, const DungeonRestoreContext& context) {
    DungeonNextData data;
    const auto& rows = StoredMember::ReadList(j, OWNER, "dungeonEvents");
    // The rows are a fixed-size array, so the count must match exactly before the loop below
    // indexes it.
    if (rows.size() != data.dungeonEvents.size())
        throw DataFileError({std::string(OWNER) + ".dungeonEvents: " + std::to_string(rows.size()) +
                             " rows, expected " + std::to_string(data.dungeonEvents.size())});
    for (size_t r = 0; r < rows.size(); ++r) data.dungeonEvents[r] = ReadRow(rows[r], r, context);
    data.dungeonID = ReadNotNegative(j, "dungeonID");
    data.dungeonLevel = ReadNotNegative(j, "dungeonLevel");
    data.dungeonPosition = ReadNotNegative(j, "dungeonPosition");
    return data;
}

}  // namespace qb
