#pragma once

#include "flow/EndingEntry.h"
#include "flow/SceneChanger.h"

namespace qb {

// The ending after a won run and its two buttons. While the closing text of a normal run is fading in
// (a transition) the buttons do nothing.
class EndingManager {
public:
    struct Parts {
        SceneChanger& scenes;
        EndingEntry& entry;
    };

    explicit EndingManager(const Parts& collaborators) : parts(collaborators) {}

    // When the scene starts: takes what the scene before asked of it.
    void Start();

    bool OnPushReturn();
    bool OnPushStats();
    // Holds the buttons until the closing text is in.
    void StartTransitionNormal();
    // Releases the buttons.
    void EndTransition();

    bool IsOperated() const { return isOperated; }
    bool IsTransition() const { return transition; }
    bool IsFromStatsUI() const { return fromStatsUI; }
    void ClearFromStatsUI() { fromStatsUI = false; }

private:
    Parts parts;
    bool isOperated = false;
    bool fromStatsUI = false;
    bool transition = false;
};

}  // namespace qb
