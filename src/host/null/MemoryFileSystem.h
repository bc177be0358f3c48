#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/IFileSystem.h"

namespace qb {

// A data folder in memory for tests and tools. It refuses the same paths as the file system on disk
// and writes the same way (a temporary file next to the target, then a rename), and it can be made to
// fail a write at a chosen step, leaving behind what a crash at that step would leave: nothing, a
// half-written temporary file, or a complete temporary file that was never renamed.
class MemoryFileSystem final : public IFileSystem {
public:
    enum class WriteFault : int32_t {
        none = 0,
        beforeWriting = 1,  // nothing is written
        midway = 2,         // the temporary file holds the first half of the bytes
        beforeRename = 3,   // the temporary file is complete but never renamed over the target
    };

    bool Exists(const std::string& path) const override;
    std::optional<std::vector<uint8_t>> Read(const std::string& path) const override;
    bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool CreateFolder(const std::string& path) override;

    static std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

    // The next WriteAtomic fails at the given step; later ones succeed again.
    void FailNextWrite(WriteFault fault) { nextWriteFault = fault; }
    // Every WriteAtomic fails at the given step until ClearFaults.
    void FailEveryWrite(WriteFault fault) { everyWriteFault = fault; }
    void FailRenames(bool fail) { renamesFail = fail; }
    void FailRemoves(bool fail) { removesFail = fail; }
    void FailReads(bool fail) { readsFail = fail; }
    void ClearFaults();

    // Direct access for tests: put a file in place (its folders are created) or look at one.
    void PutFile(const std::string& path, const std::vector<uint8_t>& bytes);
    void PutFile(const std::string& path, std::string_view text);
    std::optional<std::string> FileText(const std::string& path) const;
    std::vector<std::string> FilePaths() const;
    bool FolderExists(const std::string& path) const;
    // WriteAtomic calls that replaced their target.
    int32_t CompletedWrites() const { return completedWrites; }

private:
    bool ParentExists(const std::string& normalPath) const;

    std::map<std::string, std::vector<uint8_t>> files;
    std::set<std::string> folders;
    WriteFault nextWriteFault = WriteFault::none;
    WriteFault everyWriteFault = WriteFault::none;
    bool renamesFail = false;
    bool removesFail = false;
    bool readsFail = false;
    int32_t completedWrites = 0;
};

}  // namespace qb
