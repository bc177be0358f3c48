#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "play/SimPolicy.h"

namespace qb::play {

// A careful player who reads what the screens show and nothing hidden: the previews of every action
// and of the enemy's next one, the rooms ahead, the offered objects and the events' choices.
//
// In battle it finishes an enemy the previews show lethal; answers a telegraphed blow that would kill
// it with a heal or a guard; cures poison and ailments; spends skills and items on the fights that
// need them (bosses, or fights it would lose by plain attacks) and plain attacks on the rest. Between
// fights it walks the path of the next three rows that suits its HP and money, rests or heals when
// hurt, takes the growth it needs, gives up its weakest object for a better one, and buys what is
// worth the most for its price.
class GreedyPolicy final : public SimPolicy {
public:
    explicit GreedyPolicy(uint64_t seed) : hand(seed) {}
    size_t Choose(PlaySession& session, const std::vector<PlayAction>& actions) override;

private:
    std::mt19937_64 hand;
    // A pick was cancelled in this reward or shop: take nothing more there, or it would be offered again.
    bool refusedPick = false;
};

}  // namespace qb::play
