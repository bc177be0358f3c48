#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb {

// Files of the game's persistent data folder, by paths relative to it ("SaveData/AutoSave.dat").
// WriteAtomic writes a temporary file, flushes it and renames it over the old one, so a failure midway
// leaves the previous file whole; it returns false (and leaves the old file) when the write fails.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& path) const = 0;
    virtual bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool CreateFolder(const std::string& path) = 0;
};

}  // namespace qb
