#pragma once

#include "dungeon/IStatisticsCountStop.h"
#include "persistence/StatisticsManager.h"
#include "player/Player.h"

namespace qb {

// The run statistics' clear, which keeps the adventurer in its stored form.
class StatisticsCountStop final : public IStatisticsCountStop {
public:
    explicit StatisticsCountStop(StatisticsManager& statisticsManager) : statistics(statisticsManager) {}
    void CountStop(const Player& player) override { statistics.CountStop(player); }

private:
    StatisticsManager& statistics;
};

}  // namespace qb
