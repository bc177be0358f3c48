#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "play/PlayData.h"
#include "rules/Defs.h"

namespace qb::play {

class PlaySession;

// Plays complete runs with a bot, on as many threads as asked. Each run has its own session and its
// own seeds, taken from the base seed and the run's index, so the results do not depend on the
// number of threads or on which thread played which run. After every action the rules' invariants
// are checked; a broken one is reported with the run, its seed and the action.
class SimRunner {
public:
    struct Config {
        Defs::JOB_TYPE job;
        Defs::DIFFICULTY_TYPE difficulty;
        int32_t maniacLevel;  // 0 unless maniac
    };

    struct Options {
        int32_t runs = 100;
        std::string policy = "random";
        int32_t threads = 1;
        uint64_t seed = 1;
        std::vector<Config> configs;  // run i plays configs[i % size]
        int32_t maxActions = 20000;   // a run still going after this many actions has stalled
        bool writeSaves = false;      // write every save between rooms (else they are skipped)
    };

    enum class Outcome : int32_t { won = 0, lost = 1, stalled = 2, failed = 3 };

    struct RunResult {
        int32_t index = 0;
        uint64_t seed = 0;
        Config config{};
        Outcome outcome = Outcome::failed;
        int32_t level = 0;     // the level reached
        int32_t position = 0;  // rooms entered on it
        int32_t depth = 0;     // rooms entered in the whole run
        int32_t turns = 0;
        int32_t gold = 0;      // gold earned
        int32_t actions = 0;
        std::string causeOfDeath;  // the enemy and how, for a lost run
        std::vector<std::string> violations;
    };

    // The seed of run `index` for this base seed.
    static uint64_t RunSeed(uint64_t baseSeed, int32_t index);
    // Every combination of the given jobs, difficulties and maniac levels (levels apply to maniac only).
    static std::vector<Config> Combine(const std::vector<Defs::JOB_TYPE>& jobs,
                                       const std::vector<Defs::DIFFICULTY_TYPE>& difficulties,
                                       const std::vector<int32_t>& maniacLevels);

    SimRunner(const PlayData& playData, Options runOptions) : data(playData), options(std::move(runOptions)) {}

    // Plays every run; `progress` (may be empty) is called now and then from the calling thread with
    // the number of runs finished.
    std::vector<RunResult> Run(const std::function<void(int32_t done)>& progress = {});

    // One run, on the calling thread.
    RunResult PlayOne(int32_t index) const;

    // The invariants of the rules as the session stands now; empty when all hold.
    static std::vector<std::string> CheckInvariants(PlaySession& session, int32_t& previousPhase);

private:
    const PlayData& data;
    Options options;
};

const char* ToString(SimRunner::Outcome outcome);

}  // namespace qb::play
