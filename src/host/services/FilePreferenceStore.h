#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"

namespace qb {

// The preference store kept as one JSON file in the data folder:
//   {"format": 1, "ints": {"ENVVER": 5}, "texts": {"KEY": "text"}}
// A key holds either an integer or a text, never both. Every change rewrites the whole file through
// IFileSystem::WriteAtomic, so a crash leaves the old or the new store, never half of one. A file that
// cannot be read is moved aside (kept, never deleted), reported, and the store starts empty.
class FilePreferenceStore final : public IPreferenceStore {
public:
    static constexpr int32_t FORMAT = 1;
    static constexpr const char* DEFAULT_FILE_NAME = "prefs.json";

    FilePreferenceStore(IFileSystem& files, ILog& log, const IClock& clock,
                        std::string fileName = DEFAULT_FILE_NAME);

    bool HasKey(const std::string& key) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int32_t value) override;
    // Texts must be valid UTF-8 (the file is JSON); anything else is refused with std::invalid_argument.
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

    const std::string& FileName() const { return fileName; }
    // True while the values in memory are newer than the file (the last write failed).
    bool HasUnsavedChanges() const { return unsaved; }

private:
    void Load();
    void MoveAsideBroken(const std::string& reason);
    std::string BrokenFileName() const;
    void Persist();

    IFileSystem& files;
    ILog& log;
    const IClock& clock;
    std::string fileName;
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> texts;
    bool unsaved = false;
    // Set when a broken file could be neither moved nor copied aside: writing would destroy it.
    bool writesBlocked = false;
};

}  // namespace qb
