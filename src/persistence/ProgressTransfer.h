#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"

namespace qb {

// Moves the lasting progress to a new device: the options, the chosen job, difficulty and maniac
// level, the cleared difficulties, the achievements, the shown hints and the history of finished
// runs, in one file of the data folder. A run in progress (the automatic save and the continue file)
// never travels. An import checks the whole file before it changes anything; a damaged, cut-short or
// foreign file is refused with a message naming what is wrong, and nothing changes.
class ProgressTransfer {
public:
    static constexpr const char* FILE_PATH = "Quendrabask-progress.json";
    static constexpr const char* FORMAT = "quendrabask-progress";
    static constexpr int32_t FORMAT_VERSION = 1;
    // What a replaced file is kept as, beside it, until the next import.
    static constexpr const char* REPLACED_SUFFIX = ".before-import";

    // A file of the data folder that travels with the progress, and how its bytes are checked: the
    // check throws (naming the file and the member) at the first problem.
    struct CarriedFile {
        std::string path;
        std::function<void(const std::vector<uint8_t>& bytes, const std::string& fileName)> check;
    };

    struct Result {
        bool ok = false;
        std::string message;  // what was done, or what is wrong
    };

    ProgressTransfer(IPreferenceStore& preferences, IFileSystem& files, const IClock& clock, ILog& log,
                     std::vector<CarriedFile> carriedFiles);

    // Every preference key that belongs to the lasting progress.
    static const std::vector<std::string>& ProgressKeys();

    // Writes FILE_PATH (or `path`). A carried file that is there but fails its own check is not
    // exported over: the export is refused, naming the problem, so a damaged history is never spread.
    Result Export(const std::string& path = FILE_PATH) const;
    // Reads FILE_PATH (or `path`), checks all of it, then replaces the progress with what it holds:
    // carried files first (each replaced one kept beside it with REPLACED_SUFFIX), then the preferences
    // (keys of the progress the file does not hold are cleared). The callback runs after a successful
    // import, for components that keep progress in memory to read it again.
    Result Import(const std::string& path = FILE_PATH, const std::function<void()>& onImported = {});

private:
    struct Checked;
    Checked Check(const std::vector<uint8_t>& bytes, const std::string& fileName) const;
    void RestoreFiles(const std::vector<std::pair<std::string, std::optional<std::vector<uint8_t>>>>& before);

    IPreferenceStore& preferences;
    IFileSystem& files;
    const IClock& clock;
    ILog& log;
    std::vector<CarriedFile> carriedFiles;
};

}  // namespace qb
