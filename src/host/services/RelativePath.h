#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// A path inside the game's data folder, as the file services accept it: relative, with '/' between
// names. "SaveData/./AutoSave.dat" becomes "SaveData/AutoSave.dat". Refused (no value): an empty path,
// an absolute one, one with a ".." step, a backslash or a NUL byte, since any of these could make
// outside input reach a file beyond the folder.
std::optional<std::string> NormalizeRelativePath(std::string_view path);

}  // namespace qb
