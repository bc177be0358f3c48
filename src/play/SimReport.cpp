/*
 * Condenses the results of many simulated runs into groups, death causes and a list of troubled
 * runs, then prints them. The constructor does all the counting in one pass; ToJson and Table only
 * read the totals and derive rates and means from them, so both show the same figures, ToJson as
 * fractions and Table as percentages.
 */
#include "play/SimReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

namespace qb::play {

// The Wilson score interval for a share of wins, which stays useful for small n and for shares
// near 0 or 1. With 0 wins in 10 runs and z = 1.96, centre and half are both about 0.139, giving 0
// to 0.278 where the plain estimate would have no width.
SimReport::Interval SimReport::Wilson(int32_t wins, int32_t n, double z) {
    if (n <= 0) return {0.0, 0.0};
    const double p = static_cast<double>(wins) / n;
    const double z2 = z * z;
    const double denominator = 1.0 + z2 / n;
    const double centre = (p + z2 / (2.0 * n)) / denominator;
    // The factor 4.0 comes first so that n * n is computed in floating point and cannot overflow
    // an integer.
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / denominator;
    // Rounding can push a bound slightly past 0 or 1, so both are clamped.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

SimReport::SimReport(const std::vector<SimRunner::RunResult>& results, const std::string& policyName, uint64_t baseSeed,
                     int32_t threadCount, double elapsed)
    : policy(policyName), seed(baseSeed), threads(threadCount), runs(static_cast<int32_t>(results.size())), seconds(elapsed) {
    // The key order sets the order of the groups: difficulty, then maniac level, then job, by
    // their numbers and not their names.
    std::map<std::tuple<int32_t, int32_t, int32_t>, Group> byConfig;
    std::map<std::string, int32_t> causes;
    for (const auto& r : results) {
        // The first run of a configuration creates its group here; later ones add to it.
        Group& g = byConfig[{static_cast<int32_t>(r.config.difficulty), r.config.maniacLevel, static_cast<int32_t>(r.config.job)}];
        g.job = Defs::ToString(r.config.job);
        g.difficulty = Defs::ToString(r.config.difficulty);
        g.maniacLevel = r.config.maniacLevel;
        ++g.runs;
        switch (r.outcome) {
            case SimRunner::Outcome::won: ++g.wins; break;
            case SimRunner::Outcome::lost: ++g.losses; break;
            case SimRunner::Outcome::stalled: ++g.stalled; break;
            case SimRunner::Outcome::failed: ++g.failed; break;
        }
        g.depth += r.depth;
        g.maxDepth = std::max(g.maxDepth, r.depth);
        g.turns += r.turns;
        g.gold += r.gold;
        // Only lost runs have their cause counted, so the deaths add up to the losses.
        if (r.outcome == SimRunner::Outcome::lost) ++causes[r.causeOfDeath];
        // A stalled or failed run counts as a violation run even if its own list is empty.
        if (!r.violations.empty() || r.outcome == SimRunner::Outcome::failed || r.outcome == SimRunner::Outcome::stalled) {
            ++violations;
            // The list stops at 50 entries to bound the report, while the count above goes on.
            if (violationList.size() < 50)
                violationList.push_back({{"run", r.index},
                                         {"seed", r.seed},
                                         {"job", Defs::ToString(r.config.job)},
                                         {"difficulty", Defs::ToString(r.config.difficulty)},
                                         {"maniacLevel", r.config.maniacLevel},
                                         {"outcome", ToString(r.outcome)},
                                         {"violations", r.violations}});
        }
    }
    for (auto& [key, g] : byConfig) groups.push_back(g);
    deaths.assign(causes.begin(), causes.end());
    // Most frequent first; equal counts go by name, so the order is the same each time.
    std::ranges::sort(deaths, [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    runsPerSecond = seconds > 0.0 ? runs / seconds : 0.0;
}

nlohmann::json SimReport::ToJson() const {
    nlohmann::json table = nlohmann::json::array();
    for (const Group& g : groups) {
        // Stalled and failed runs stay in the divisor: 3 wins, 5 losses and 2 stalled runs give a
        // win rate of 0.3.
        const Interval ci = Wilson(g.wins, g.runs);
        table.push_back({{"job", g.job},
                         {"difficulty", g.difficulty},
                         {"maniac_level", g.maniacLevel},
                         {"runs", g.runs},
                         {"wins", g.wins},
                         {"losses", g.losses},
                         {"stalled", g.stalled},
                         {"failed", g.failed},
                         {"win_rate", g.runs ? static_cast<double>(g.wins) / g.runs : 0.0},
                         {"win_rate_ci95", {ci.low, ci.high}},
                         {"mean_depth", g.runs ? static_cast<double>(g.depth) / g.runs : 0.0},
                         {"max_depth", g.maxDepth},
                         {"mean_turns", g.runs ? static_cast<double>(g.turns) / g.runs : 0.0},
                         {"mean_gold", g.runs ? static_cast<double>(g.gold) / g.runs : 0.0}});
    }
    nlohmann::json causes = nlohmann::json::array();
    for (const auto& [cause, count] : deaths) causes.push_back({{"cause", cause}, {"deaths", count}});
    return {{"policy", policy},
            {"seed", seed},
            {"runs", runs},
            {"threads", threads},
            {"seconds", seconds},
            {"runs_per_second", runsPerSecond},
            {"groups", table},
            {"causes_of_death", causes},
            {"violation_runs", violations},
            {"violations", violationList}};
}

std::string SimReport::Table() const {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line, "%-8s %-10s %5s %6s %5s %7s  %-15s %7s %7s %8s\n", "job", "difficulty", "level",
                  "runs", "wins", "win%", "95% CI", "depth", "turns", "gold");
    out << line;
    for (const Group& g : groups) {
        const Interval ci = Wilson(g.wins, g.runs);
        // The widths must match the heading above, or the columns drift apart. snprintf cuts a
        // line that would exceed the buffer.
        std::snprintf(line, sizeof line, "%-8s %-10s %5d %6d %5d %6.1f%%  [%5.1f, %5.1f]  %7.1f %7.1f %8.1f\n", g.job.c_str(),
                      g.difficulty.c_str(), g.maniacLevel, g.runs, g.wins, g.runs ? 100.0 * g.wins / g.runs : 0.0,
                      100.0 * ci.low, 100.0 * ci.high, g.runs ? static_cast<double>(g.depth) / g.runs : 0.0,
                      g.runs ? static_cast<double>(g.turns) / g.runs : 0.0,
                      g.runs ? static_cast<double>(g.gold) / g.runs : 0.0);
        out << line;
    }
    out << "causes of death:";
    // Shows at most eight causes, the most frequent ones thanks to the sorting; ToJson gives them
    // all.
    for (size_t i = 0; i < deaths.size() && i < 8; ++i) out << (i ? ", " : " ") << deaths[i].first << " " << deaths[i].second;
    out << "\n";
    std::snprintf(line, sizeof line, "%d runs in %.2f s on %d thread(s): %.0f runs/s; %d run(s) with violations\n", runs,
                  seconds, threads, runsPerSecond, violations);
    out << line;
    return out.str();
}

}  // namespace qb::play
