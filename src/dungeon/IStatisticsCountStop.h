#pragma once

namespace qb {

class Player;

// The run statistics at the moment a run is won: the clock stops and the adventurer is kept for the
// result screen and the history.
class IStatisticsCountStop {
public:
    virtual ~IStatisticsCountStop() = default;
    virtual void CountStop(const Player& player) = 0;
};

}  // namespace qb
