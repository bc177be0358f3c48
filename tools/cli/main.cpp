/*
 * Entry point of the command-line tools: it declares the common options, lets the subcommands
 * register themselves and parses the arguments. A subcommand's work happens inside app.parse,
 * through its callback, so the handlers here also catch what fails during that work.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "CliOptions.h"

int main(int argc, char** argv) {
    CLI::App app{"quendrabask-cli: the command-line tools of Quendrabask"};
    // Exactly one subcommand must be named.
    app.require_subcommand(1);
    // The callbacks keep a reference to this object, so it has to live until parsing is over.
    qb::cli::CliOptions options;
    // The setting QUENDRABASK_DATA_DIR names a data folder for every run (modding); --data wins over it.
    if (const char* fromSetting = std::getenv("QUENDRABASK_DATA_DIR")) options.dataDir = fromSetting;
    app.add_option("--data", options.dataDir,
                   "catalogue folder (default: $QUENDRABASK_DATA_DIR, else the shipped data/)");
    app.add_option("--save-dir", options.saveDir, "the game's data folder: preferences and SaveData/");
    app.add_option("--seed", options.seed, "seed of the random source, for reproducible runs");
    app.add_option("--lang", options.lang, "language of the texts")->check(CLI::IsMember({"en", "jp"}));
    // Lets common options such as --seed stand after the subcommand's name. Subcommands copy this
    // setting when they are created, so it must come before they register.
    app.fallthrough();

    // subcommands register here
    qb::cli::RegisterCheckData(app, options);
    qb::cli::RegisterDumpSave(app, options);
    qb::cli::RegisterBattle(app, options);
    qb::cli::RegisterPlay(app, options);
    qb::cli::RegisterReplay(app, options);
    qb::cli::RegisterSim(app, options);
    qb::cli::RegisterEconomy(app, options);
    qb::cli::RegisterEvent(app, options);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Also handles --help and the exit codes that subcommands throw.
        return app.exit(e);
    } catch (const std::exception& e) {
        std::cerr << "quendrabask-cli: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
