/*
 * Renames a file to the first free name built from its path, a time stamp and an attempt number,
 * giving up after 100 names.
 */
#include "persistence/KeptAside.h"

#include <cstdio>

namespace qb {

std::string KeptAside::AsideName(const std::string& path, const LocalDateTime& t, int32_t attempt) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot counts only after the last slash: "Save.d/History" has no extension, so the stamp goes
    // at its end and not into the folder name.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? path.substr(0, dot) : path;
    const std::string extension = hasExtension ? path.substr(dot) : "";
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    std::string name = stem + "-unreadable-" + stamp;
    // Attempt 0 adds no number and attempt 1 adds "-2".
    if (attempt > 0) name += "-" + std::to_string(attempt + 1);
    return name + extension;
}

std::optional<std::string> KeptAside::Move(IFileSystem& files, const std::string& path, const LocalDateTime& when) {
    for (int32_t attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = AsideName(path, when, attempt);
        if (files.Exists(aside)) continue;
        // Only a taken name leads to another attempt; a refused rename ends the search at once.
        if (!files.Rename(path, aside)) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

}  // namespace qb
