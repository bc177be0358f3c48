/*
 * Records finished runs by reading the whole history file, adding one run and writing the whole
 * file again. AddData starts from ReadFile each time and not from `data`, which holds what Start
 * loaded or the last successful AddData wrote. ReadFile sorts its outcome into four states, and
 * only `unreadable` makes AddData move the file aside before Write may replace it. Failures to
 * record a run end in ReportWriteFailure, which passes the reason to both the log and the notice.
 */
#include "persistence/HistorySaveLoad.h"

#include <utility>

#include "persistence/KeptAside.h"
#include "persistence/SaveFileReader.h"
#include "persistence/SaveFileWriter.h"
#include "rules/DataFileError.h"

namespace qb {

HistorySaveLoad::HistorySaveLoad(IFileSystem& fileSystem, const IClock& clockSource, ILog& logSink,
                                 WriteFailureNotice& failureNotice)
    : files(fileSystem), clock(clockSource), log(logSink), notice(failureNotice) {}

HistorySaveLoad::FileRead HistorySaveLoad::ReadFile() const {
    FileRead read;
    lastLoadProblem.clear();
    if (!files.Exists(FILE_PATH)) return read;

    const auto bytes = files.Read(FILE_PATH);
    if (!bytes) {
        read.state = FileState::unreadable;
        lastLoadProblem = std::string(FILE_PATH) + ": cannot be read from the disk";
    } else if (bytes->empty()) {
        // A file of zero bytes is not treated as damage, so the next AddData writes over it
        // without moving it aside.
        read.state = FileState::empty;
    } else {
        try {
            // The container is filled in place, so what was read before an exception stays in it:
            // if the fourth of ten records is bad, the first three are still returned.
            ReadHistoryFile(*bytes, FILE_PATH, read.container);
            read.state = FileState::whole;
        } catch (const DataFileError& e) {
            read.state = FileState::unreadable;
            lastLoadProblem = e.what();
        }
    }
    if (read.state == FileState::unreadable)
        log.Warning("[HistorySaveLoad] " + lastLoadProblem + "; showing the " +
                    std::to_string(read.container.HistoryDatas.size()) + " runs read before the problem");
    return read;
}

void HistorySaveLoad::ReadHistoryFile(const std::vector<uint8_t>& bytes, const std::string& fileName,
                                      HistoryDataContainer& into) {
    SaveFileReader reader(bytes, fileName);
    reader.ExpectVersion(version);
    into.Load(reader);
    // This runs after the container is filled, so a file with something left over after the totals
    // counts as unreadable although its records and totals have been taken in.
    reader.ExpectEnd();
}

HistoryDataContainer HistorySaveLoad::Load() const { return ReadFile().container; }

bool HistorySaveLoad::MoveAside() {
    const auto aside = KeptAside::Move(files, FILE_PATH, clock.Now());
    if (!aside) return false;
    log.Warning("[HistorySaveLoad] " + std::string(FILE_PATH) + " could not be read and was kept as " + *aside +
                "; a new history starts from the runs that could be read");
    return true;
}

bool HistorySaveLoad::AddData(const StatisticsData& runData, const Player& player, bool isWin,
                              const std::string& deathReason) {
    return AddData(runData, player.ToJson(), isWin, deathReason);
}

bool HistorySaveLoad::AddData(const StatisticsData& runData, nlohmann::json player, bool isWin,
                              const std::string& deathReason) {
    FileRead read = ReadFile();
    // The move has to come before Write, which replaces whatever is at FILE_PATH. The runs that
    // could be read are already in `read.container`, so the new file begins with them. If the move
    // fails, the new run is given up and the old file kept.
    if (read.state == FileState::unreadable && !MoveAside()) {
        ReportWriteFailure("this run was not recorded: the file there could not be read nor moved aside, so it was "
                           "left untouched");
        return false;
    }
    read.container.AddData(runData, std::move(player), isWin, deathReason, clock.Now());
    // The container has just appended the record, so back() exists, and its reason is already free
    // of line breaks.
    log.Info("[HistorySaveLoad] " + read.container.HistoryDatas.back().deathReason);
    // After a failed write `data` keeps its earlier contents, so GetData does not show a run that
    // was not recorded.
    if (!Write(read.container)) return false;
    data = std::move(read.container);
    return true;
}

bool HistorySaveLoad::Write(const HistoryDataContainer& container) {
    SaveFileWriter writer;
    // The version goes first because ReadHistoryFile checks it before anything else; the list and
    // the totals follow in the order Load reads them.
    writer.Append(version);
    container.Save(writer);
    if (!files.CreateFolder(folderName)) {
        ReportWriteFailure(std::string("could not be written: the folder ") + folderName + " could not be made");
        return false;
    }
    if (!files.WriteAtomic(FILE_PATH, writer.Bytes())) {
        ReportWriteFailure("could not be written: the disk refused the write; the previous history is unchanged");
        return false;
    }
    return true;
}

void HistorySaveLoad::ReportWriteFailure(const std::string& reason) {
    log.Error("[HistorySaveLoad] " + std::string(FILE_PATH) + ": " + reason);
    notice.Report(FILE_PATH, reason);
}

}  // namespace qb
