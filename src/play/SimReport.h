#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "play/SimRunner.h"

namespace qb::play {

// What a simulation found: per job and difficulty (and maniac level) the runs, wins and win rate with
// its 95 % Wilson interval, the depth reached, the turns and gold per run; the causes of death; the
// speed; and every broken invariant.
class SimReport {
public:
    struct Interval {
        double low = 0.0;
        double high = 0.0;
    };
    // The Wilson score interval of `wins` in `runs` at z (1.96 for 95 %).
    static Interval Wilson(int32_t wins, int32_t runs, double z = 1.96);

    SimReport(const std::vector<SimRunner::RunResult>& results, const std::string& policy, uint64_t seed,
              int32_t threads, double seconds);

    nlohmann::json ToJson() const;
    std::string Table() const;
    int32_t ViolationCount() const { return violations; }
    double RunsPerSecond() const { return runsPerSecond; }

private:
    struct Group {
        std::string job, difficulty;
        int32_t maniacLevel = 0;
        int32_t runs = 0, wins = 0, losses = 0, stalled = 0, failed = 0;
        int64_t depth = 0, turns = 0, gold = 0;
        int32_t maxDepth = 0;
    };

    std::vector<Group> groups;
    std::vector<std::pair<std::string, int32_t>> deaths;
    nlohmann::json violationList = nlohmann::json::array();
    std::string policy;
    uint64_t seed = 0;
    int32_t threads = 1;
    int32_t runs = 0;
    int32_t violations = 0;
    double seconds = 0.0;
    double runsPerSecond = 0.0;
};

}  // namespace qb::play
