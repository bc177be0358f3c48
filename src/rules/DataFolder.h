#pragma once

#include <filesystem>
#include <optional>

namespace qb {

// The folder the catalogues are read from: the one named on the command line, else the one a setting
// names, else the data/ folder compiled in. An empty path counts as not given.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& fromCommandLine,
                                        const std::optional<std::filesystem::path>& fromSetting = std::nullopt);

}  // namespace qb
