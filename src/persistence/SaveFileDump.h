#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qb {

// A run file or the history file as readable JSON, for the developers' dump-save command: every stored
// value under its name, in file order, after the same checks the game makes when it reads the file.
class SaveFileDump {
public:
    // {"version": 1000, "player": ..., "dungeon": ..., "statistics": ...}. The player and the dungeon
    // are shown as stored; the statistics are checked too. Throws DataFileError naming the file.
    static nlohmann::ordered_json RunFile(const std::vector<uint8_t>& bytes, const std::string& fileName);
    // {"version": 1000, "HistoryDatas": [...], "HistoryWholeData": {...}}. Throws DataFileError.
    static nlohmann::ordered_json HistoryFile(const std::vector<uint8_t>& bytes, const std::string& fileName);
    // A file whose name begins with "History" is the history file; any other is a run file.
    static bool LooksLikeHistory(const std::string& fileName);
};

}  // namespace qb
