#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/services/IFileSystem.h"
#include "host/services/ILog.h"

namespace qb {

// The files of one folder on disk (the game's data folder). Every path is taken relative to that
// folder; absolute paths and paths that climb out of it are refused and reported in the log, so
// outside input can never choose a file elsewhere.
class LocalFileSystem final : public IFileSystem {
public:
    LocalFileSystem(std::filesystem::path rootFolder, ILog& log);

    const std::filesystem::path& Root() const { return root; }

    bool Exists(const std::string& path) const override;
    std::optional<std::vector<uint8_t>> Read(const std::string& path) const override;
    // The temporary file sits next to the target (same folder, so the rename is atomic), is flushed to
    // the disk before the rename, and is removed again when any step fails.
    bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) override;
    // False only when the file is there and cannot be removed; a missing file is not an error.
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool CreateFolder(const std::string& path) override;

    static std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

private:
    std::optional<std::filesystem::path> Resolve(const std::string& path, const char* operation) const;
    void ReportFailure(const char* operation, const std::string& path, const std::string& reason) const;

    std::filesystem::path root;
    ILog& log;
};

}  // namespace qb
