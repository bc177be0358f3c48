#pragma once

#include "flow/IPlayerComponent.h"
#include "flow/SceneChanger.h"

namespace qb {

// The ways out of the game-over screen: the title, or another go: a continue from the checkpoint on
// normal, a fresh run with the same settings on hard and maniac. The automatic save is already gone.
class GameOverSceneChanges {
public:
    struct Parts {
        SceneChanger& scenes;
        const IPlayerComponent& playerManager;
    };

    explicit GameOverSceneChanges(const Parts& collaborators) : parts(collaborators) {}

    // Each answers whether the change began; the screen hides its touch layer only then.
    bool OnPushTitle();
    bool OnPushRetry();

    bool IsOperated() const { return isOperated; }

private:
    Parts parts;
    bool isOperated = false;
};

}  // namespace qb
