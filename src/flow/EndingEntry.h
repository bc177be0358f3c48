#pragma once

#include <utility>

namespace qb {

// What the scene that leaves for the ending tells the ending, carried across the change of scene (it
// lives as long as the persistent components): after a won normal run the closing text must fade in
// before the buttons respond; back from the statistics of a normal run it shows at once. The ending
// takes both when it starts.
class EndingEntry {
public:
    void ReserveTransitionNormal() { transitionNormal = true; }
    void ReserveFromStatsUI() { fromStatsUI = true; }

    bool TakeTransitionNormal() { return std::exchange(transitionNormal, false); }
    bool TakeFromStatsUI() { return std::exchange(fromStatsUI, false); }

private:
    bool transitionNormal = false;
    bool fromStatsUI = false;
};

}  // namespace qb
