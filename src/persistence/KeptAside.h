#pragma once

#include <optional>
#include <string>

#include "host/services/IClock.h"
#include "host/services/IFileSystem.h"

namespace qb {

// Moves a file that cannot be read out of the way instead of overwriting it, so what it held stays on
// the disk: "SaveData/History.dat" becomes "SaveData/History-unreadable-20261223-015544.dat", with
// "-2", "-3", ... when that name is taken.
class KeptAside {
public:
    // The new name, or nothing when the file could not be renamed.
    static std::optional<std::string> Move(IFileSystem& files, const std::string& path, const LocalDateTime& when);
    static std::string AsideName(const std::string& path, const LocalDateTime& when, int32_t attempt);
};

}  // namespace qb
