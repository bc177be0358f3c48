#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "rules/DataFolder.h"

namespace CLI {
class App;
}

namespace qb::cli {

// Options every subcommand shares.
struct CliOptions {
    std::string dataDir;            // catalogue folder; empty means the shipped data/
    std::string saveDir;            // the game's data folder (preferences, SaveData/); empty means the user's
    std::optional<uint64_t> seed;   // a fixed seed makes a run reproducible
    std::string lang;               // "en" or "jp"; empty keeps the stored setting

    // The catalogue folder: --data, else the QUENDRABASK_DATA_DIR setting, else the shipped data/.
    std::filesystem::path DataFolder() const { return ResolveDataFolder(std::filesystem::path(dataDir)); }
};

// Each subcommand lives in its own file and registers itself here.
void RegisterCheckData(CLI::App& app, const CliOptions& options);
void RegisterDumpSave(CLI::App& app, const CliOptions& options);
void RegisterBattle(CLI::App& app, const CliOptions& options);
void RegisterPlay(CLI::App& app, const CliOptions& options);
void RegisterReplay(CLI::App& app, const CliOptions& options);
void RegisterSim(CLI::App& app, const CliOptions& options);
void RegisterEconomy(CLI::App& app, const CliOptions& options);
void RegisterEvent(CLI::App& app, const CliOptions& options);

}  // namespace qb::cli
