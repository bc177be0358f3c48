#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"
#include "host/services/ILog.h"
#include "persistence/HistoryDataContainer.h"
#include "persistence/StatisticsData.h"
#include "persistence/WriteFailureNotice.h"
#include "player/Player.h"

namespace qb {

// The history of finished runs in SaveData/History.dat: the version, the list of runs and the lifetime
// totals. The file outlives every run. One that cannot be read is never overwritten: the next finished
// run first moves it aside under a name of its own, so its records stay on the disk.
class HistorySaveLoad {
public:
    static constexpr int32_t version = 1000;
    static constexpr const char* folderName = "SaveData";
    static constexpr const char* FILE_PATH = "SaveData/History.dat";

    HistorySaveLoad(IFileSystem& files, const IClock& clock, ILog& log, WriteFailureNotice& notice);

    // The history as far as it can be read: a missing or empty file is an empty history, a damaged one
    // gives the records before the damage (and the problem is logged, naming the file and the reason).
    HistoryDataContainer Load() const;

    // Appends one finished run and writes the file. Returns false when it could not be recorded; the
    // failure is logged and kept in the write-failure notice, and the game goes on.
    bool AddData(const StatisticsData& data, const Player& player, bool isWin, const std::string& deathReason);
    // The same with the adventurer already in its stored form (Player::ToJson).
    bool AddData(const StatisticsData& data, nlohmann::json player, bool isWin, const std::string& deathReason);

    // Reads a history file's bytes into `into`, as far as they go; throws DataFileError naming `fileName`
    // and the reason at the first problem.
    static void ReadHistoryFile(const std::vector<uint8_t>& bytes, const std::string& fileName,
                                HistoryDataContainer& into);

    // When the history scene starts: loads the history the screen shows.
    void Start() { data = Load(); }
    const HistoryDataContainer& GetData() const { return data; }

    // The problem met by the last read of a file that was there but could not be read; empty otherwise.
    const std::string& LastLoadProblem() const { return lastLoadProblem; }

private:
    enum class FileState { missing, empty, whole, unreadable };
    struct FileRead {
        HistoryDataContainer container;
        FileState state = FileState::missing;
    };

    FileRead ReadFile() const;
    bool MoveAside();
    bool Write(const HistoryDataContainer& container);
    void ReportWriteFailure(const std::string& reason);

    IFileSystem& files;
    const IClock& clock;
    ILog& log;
    WriteFailureNotice& notice;
    HistoryDataContainer data;
    mutable std::string lastLoadProblem;
};

}  // namespace qb
