/*
 * Returns the first candidate that holds a non-empty path, without checking that the folder
 * exists.
 */
#include "rules/DataFolder.h"

namespace qb {

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& fromCommandLine,
                                        const std::optional<std::filesystem::path>& fromSetting) {
    // The list order is the precedence; pointers avoid copying the optionals.
    for (const auto* choice : {&fromCommandLine, &fromSetting})
        if (*choice && !(*choice)->empty()) return **choice;
    return std::filesystem::path(QB_DEFAULT_DATA_DIR);
}

}  // namespace qb
