#pragma once

#include "flow/EndingEntry.h"
#include "flow/SceneChanger.h"
#include "persistence/StatisticsManager.h"

namespace qb {

// The way back from the statistics of a won run to the ending, which after a normal run then shows its
// closing text at once.
class StatsSceneChanges {
public:
    struct Parts {
        SceneChanger& scenes;
        EndingEntry& entry;
        const StatisticsManager& statisticsManager;
    };

    explicit StatsSceneChanges(const Parts& collaborators) : parts(collaborators) {}

    bool OnReturn();
    bool IsOperated() const { return isOperated; }

private:
    Parts parts;
    bool isOperated = false;
};

}  // namespace qb
