#pragma once

#include "flow/EndingEntry.h"
#include "flow/SceneChanger.h"
#include "persistence/StatisticsManager.h"

namespace qb {

// The way out of the main scene after the run is won: the choice of the run-won event leads to the
// ending, and after a normal run the ending first lets its closing text fade in.
class RunWonSceneChange {
public:
    struct Parts {
        SceneChanger& scenes;
        EndingEntry& entry;
        const StatisticsManager& statisticsManager;
    };

    explicit RunWonSceneChange(const Parts& collaborators) : parts(collaborators) {}

    // Answers whether the change began; a second press of the choice does nothing.
    bool ToEnding();

    bool IsOperated() const { return isOperated; }

private:
    Parts parts;
    bool isOperated = false;
};

}  // namespace qb
