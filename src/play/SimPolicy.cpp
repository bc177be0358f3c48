/*
 * Makes a policy from its name and seed, and picks actions at random for the random one.
 */
#include "play/SimPolicy.h"

#include <stdexcept>

#include "play/GreedyPolicy.h"
#include "play/PlaySession.h"

namespace qb::play {

std::unique_ptr<SimPolicy> SimPolicy::Make(std::string_view name, uint64_t seed) {
    if (name == "random") return std::make_unique<RandomPolicy>(seed);
    if (name == "greedy") return std::make_unique<GreedyPolicy>(seed);
    throw std::invalid_argument("unknown policy " + std::string(name) + " (random or greedy)");
}

size_t RandomPolicy::Choose(PlaySession&, const std::vector<PlayAction>& actions) {
    // With 5 actions a draw of 12 gives index 2; an empty list would divide by zero.
    return static_cast<size_t>(hand() % actions.size());
}

}  // namespace qb::play
