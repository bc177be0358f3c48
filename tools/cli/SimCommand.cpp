/*
 * Plays many runs with a bot and reports the results as a table and, on request, as JSON.
 * RegisterSim collects the options, and Simulate expands the job, difficulty and level lists into
 * configurations, hands them to a SimRunner and builds a SimReport from what comes back. The table
 * goes to standard output, while progress and violations go to standard error, so the table can be
 * redirected without them. Broken invariants turn the exit code into 1.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CliOptions.h"
#include "play/PlayData.h"
#include "play/SimReport.h"
#include "play/SimRunner.h"
#include "rules/DataFolder.h"

namespace qb::cli {

namespace {

struct SimOptions {
    int32_t runs = 1000;
    std::string policy = "random";
    int32_t threads = 0;  // 0: every core
    std::vector<std::string> jobs{"all"};
    std::vector<std::string> difficulties{"all"};
    std::vector<std::string> maniacLevels{"all"};
    std::string json;
    int32_t maxActions = 20000;
    bool quiet = false;
    bool saves = false;
};

// Turns the words of a list option into enum values. "all" counts from 0 up to count, so the enum
// must be numbered without gaps from 0. Repeats are kept: "all,warrior" holds warrior twice. An
// unknown word throws and names the option.
template <typename E>
std::vector<E> ParseList(const std::vector<std::string>& words, int32_t count, const char* option) {
    std::vector<E> out;
    for (const auto& word : words) {
        if (word == "all") {
            for (int32_t v = 0; v < count; ++v) out.push_back(static_cast<E>(v));
            continue;
        }
        const auto value = Defs::FromString<E>(word);
        if (!value) throw CLI::ValidationError(option, "unknown value " + word);
        out.push_back(*value);
    }
    return out;
}

// Like ParseList, but for numbers, and "all" counts from 1 because 0 is not a valid level.
std::vector<int32_t> ParseLevels(const std::vector<std::string>& words) {
    std::vector<int32_t> out;
    for (const auto& word : words) {
        if (word == "all") {
            for (int32_t v = 1; v <= Defs::MANIAC_LEVEL_MAX; ++v) out.push_back(v);
            continue;
        }
        int32_t level = 0;
        try {
            level = std::stoi(word);
        } catch (const std::exception&) {
            // Text that is no number becomes 0, which the range check below rejects, so both kinds
            // of mistake give the same message.
            level = 0;
        }
        if (level < 1 || level > Defs::MANIAC_LEVEL_MAX)
            throw CLI::ValidationError("--maniac-level", "a level is 1 to 10 or all, not " + word);
        out.push_back(level);
    }
    return out;
}

// Draws the bar over the previous one by returning to the start of the line. The value done must
// stay between 0 and total, since the two string lengths are converted to an unsigned type.
void Progress(int32_t done, int32_t total, std::chrono::steady_clock::time_point start) {
    constexpr int32_t WIDTH = 30;
    // Integer division rounds down: 250 of 1000 runs gives 250 * 30 / 1000 = 7 filled cells and 23
    // dots. A total of 0 would divide by zero, so it shows a full bar.
    const int32_t filled = total > 0 ? done * WIDTH / total : WIDTH;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cerr << "\r[" << std::string(static_cast<size_t>(filled), '#') << std::string(static_cast<size_t>(WIDTH - filled), '.')
              << "] " << done << "/" << total << " runs";
    // The rate is left out while no measurable time has passed, which avoids a division by zero.
    if (seconds > 0.0) std::cerr << ", " << static_cast<int64_t>(done / seconds) << " runs/s";
    std::cerr << std::flush;
}

int Simulate(const CliOptions& options, const SimOptions& sim) {
    const auto folder = options.DataFolder();
    const play::PlayData data(folder);
    play::SimRunner::Options run;
    run.runs = sim.runs;
    run.policy = sim.policy;
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the lower bound
    // of one thread.
    run.threads = sim.threads > 0 ? sim.threads : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    // Without --seed the simulation uses 1, so two plain calls start from the same seed.
    run.seed = options.seed.value_or(1);
    run.maxActions = sim.maxActions;
    run.writeSaves = sim.saves;
    run.configs = play::SimRunner::Combine(ParseList<Defs::JOB_TYPE>(sim.jobs, Defs::JOB_TYPE_COUNT, "--job"),
                                           ParseList<Defs::DIFFICULTY_TYPE>(sim.difficulties, Defs::DIFFICULTY_TYPE_COUNT,
                                                                            "--difficulty"),
                                           ParseLevels(sim.maniacLevels));
    if (run.configs.empty()) throw CLI::ValidationError("--difficulty", "nothing to play");

    play::SimRunner runner(data, run);
    const auto start = std::chrono::steady_clock::now();
    const auto results = runner.Run([&](int32_t done) {
        if (!sim.quiet) Progress(done, sim.runs, start);
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The bar ends without a line break; this one keeps later output off its line.
    if (!sim.quiet) std::cerr << '\n';

    const play::SimReport report(results, sim.policy, run.seed, run.threads, seconds);
    std::cout << report.Table();
    if (!sim.json.empty()) {
        std::ofstream out(sim.json, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + sim.json);
        out << report.ToJson().dump(2) << '\n';
    }
    // Checked last, so that the table and the JSON file are already written when violations make
    // the command fail.
    if (report.ViolationCount() > 0) {
        const auto json = report.ToJson();
        for (const auto& v : json["violations"]) std::cerr << "violation: " << v.dump() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

void RegisterSim(CLI::App& app, const CliOptions& options) {
    auto* command = app.add_subcommand("sim", "play many complete runs with a bot and report win rates and broken invariants");
    auto sim = std::make_shared<SimOptions>();
    command->add_option("--runs", sim->runs, "number of runs")->check(CLI::PositiveNumber)->capture_default_str();
    command->add_option("--policy", sim->policy, "random or greedy")
        ->check(CLI::IsMember({"random", "greedy"}))
        ->capture_default_str();
    command->add_option("--threads", sim->threads, "threads (0: every core)")->check(CLI::NonNegativeNumber);
    // With the comma as delimiter, "--job warrior,rogue" arrives as two words for ParseList. The
    // difficulty and maniac level lists work the same way.
    command->add_option("--job", sim->jobs, "jobs to play (warrior, rogue, priest, tourist or all)")->delimiter(',');
    command->add_option("--difficulty", sim->difficulties, "difficulties (normal, hard, maniac or all)")->delimiter(',');
    command->add_option("--maniac-level", sim->maniacLevels, "maniac levels (1 to 10 or all)")->delimiter(',');
    command->add_option("--json", sim->json, "write the report as JSON to FILE");
    command->add_option("--max-actions", sim->maxActions, "a run still going after this many actions has stalled")
        ->check(CLI::PositiveNumber);
    command->add_flag("--quiet", sim->quiet, "no progress bar");
    command->add_flag("--saves", sim->saves, "write every save between rooms (in memory) instead of only counting them");
    command->callback([&options, sim] {
        // A nonzero result leaves as an exception because a callback cannot return an exit code.
        const int code = Simulate(options, *sim);
        if (code != 0) throw CLI::RuntimeError(code);
    });
}

}  // namespace qb::cli
