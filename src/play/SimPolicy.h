#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qb::play {

class PlaySession;
struct PlayAction;

// A bot's choice among the legal actions of a run. It never leaves the run by the menu: a run ends by
// death or victory only.
class SimPolicy {
public:
    virtual ~SimPolicy() = default;
    // The index of one of `actions` (never empty, menu actions already taken out).
    virtual size_t Choose(PlaySession& session, const std::vector<PlayAction>& actions) = 0;

    // "random" or "greedy"; anything else is std::invalid_argument. Its own draws come from `seed`,
    // apart from the game's.
    static std::unique_ptr<SimPolicy> Make(std::string_view name, uint64_t seed);
};

// Any legal action, all alike.
class RandomPolicy final : public SimPolicy {
public:
    explicit RandomPolicy(uint64_t seed) : hand(seed) {}
    size_t Choose(PlaySession& session, const std::vector<PlayAction>& actions) override;

private:
    std::mt19937_64 hand;
};

}  // namespace qb::play
