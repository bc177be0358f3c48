/*
 * Chooses the data folder and makes sure it exists. Locate only works out a path, from the
 * override first and the environment second; Open calls it and then creates and checks the folder.
 * The environment comes in as a function, so the choice can be made with other values than the
 * process's own.
 */
#include "host/services/GameDataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace qb {

std::optional<std::string> GameDataFolder::SystemEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::filesystem::path GameDataFolder::Locate(const std::optional<std::filesystem::path>& overridePath,
                                             const EnvLookup& env) {
    // An empty override counts as none. Normalizing is done on the text alone: with working folder
    // /a, "b/../c" becomes /a/c.
    if (overridePath && !overridePath->empty()) return std::filesystem::absolute(*overridePath).lexically_normal();

    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / FOLDER_NAME;
    if (const auto home = env("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".local" / "share" / FOLDER_NAME;
    throw std::runtime_error("GameDataFolder: neither XDG_DATA_HOME nor HOME is set; name a folder with --save-dir");
}

std::filesystem::path GameDataFolder::Open(const std::optional<std::filesystem::path>& overridePath,
                                           const EnvLookup& env) {
    const std::filesystem::path folder = Locate(overridePath, env);
    std::error_code ec;
    // Missing parent folders are created too, and an existing folder is no error. The error code
    // is used so that the message below can name the folder.
    std::filesystem::create_directories(folder, ec);
    if (ec) throw std::runtime_error("GameDataFolder: cannot create " + folder.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        throw std::runtime_error("GameDataFolder: " + folder.string() + " is not a folder");
    return folder;
}

}  // namespace qb
