/*
 * Plays a recorded session again and reports the first step whose outcome differs. RegisterReplay
 * passes the file name to Replay, whose exit code tells the cases apart: 0 for a full match, 1 for
 * a divergence, 2 for a record that cannot be read.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "CliOptions.h"
#include "play/PlayData.h"
#include "play/RunRecord.h"
#include "rules/DataFolder.h"

namespace qb::cli {

namespace {

// Uses the common options just for the data folder; the seed comes from the record, so --seed has
// no effect here.
int Replay(const CliOptions& options, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "replay: cannot read " << file << '\n';
        return 2;
    }
    play::RunRecord record;
    try {
        record = play::RunRecord::Read(in);
    } catch (const play::PlayError& e) {
        std::cerr << "replay: " << file << ": " << e.what() << '\n';
        return 2;
    }
    const auto folder = options.DataFolder();
    const play::PlayData data(folder);
    const auto divergence = record.Replay(data);
    if (!divergence) {
        std::cout << "replay: " << record.steps.size() << " steps, every digest matches (seed " << record.seed << ")\n";
        return 0;
    }
    // Both sides go through this, so a changed digest and a change between accepted and refused
    // read alike.
    const auto describe = [](const play::RunRecord::Step& step) {
        return step.ok ? "accepted, digest " + step.digest : std::string("refused");
    };
    std::cout << "replay: diverges at step " << divergence->step << ": " << divergence->request.dump() << "\n"
              << "  recorded: " << describe(divergence->expected) << "\n"
              << "  replayed: " << describe(divergence->actual) << "\n";
    return 1;
}

}  // namespace

void RegisterReplay(CLI::App& app, const CliOptions& options) {
    auto* command = app.add_subcommand("replay", "play a recorded session again and check every digest");
    auto file = std::make_shared<std::string>();
    command->add_option("file", *file, "the record written by play --record")->required();
    command->callback([&options, file] {
        const int code = Replay(options, *file);
        // Replay has already printed its message. RuntimeError carries the code through the parser
        // to main, where app.exit returns it without printing more.
        if (code != 0) throw CLI::RuntimeError(code);
    });
}

}  // namespace qb::cli
