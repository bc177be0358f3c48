#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qb {

// Where the game keeps the player's data: $XDG_DATA_HOME/Quendrabask, else ~/.local/share/Quendrabask,
// unless the command line names another folder (--save-dir).
class GameDataFolder {
public:
    static constexpr const char* FOLDER_NAME = "Quendrabask";

    // Answers an environment variable, or nothing when it is not set.
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
    static std::optional<std::string> SystemEnv(const char* name);

    // The folder to use, without touching the disk. A relative override is taken from the working
    // folder. Throws std::runtime_error when neither an override, XDG_DATA_HOME nor HOME gives one.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& overridePath,
                                        const EnvLookup& env = SystemEnv);
    // Locate, then create the folder if it is missing. Throws std::runtime_error, naming the folder and
    // the reason, when it cannot be created or is not a folder.
    static std::filesystem::path Open(const std::optional<std::filesystem::path>& overridePath,
                                      const EnvLookup& env = SystemEnv);
};

}  // namespace qb
