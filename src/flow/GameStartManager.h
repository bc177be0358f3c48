#pragma once

#include <memory>

#include "flow/SceneChanger.h"
#include "host/services/ISceneLoader.h"
#include "persistence/SaveLoadManager.h"

namespace qb {

// The start screen of a new run, shown while the main scene loads behind it. The start button is
// usable once the main scene is ready; a loading indicator shows until then.
class GameStartManager {
public:
    struct Parts {
        SceneChanger& scenes;
        SaveLoadManager& saveLoadManager;
    };

    explicit GameStartManager(const Parts& collaborators) : parts(collaborators) {}

    // When the scene starts: the main scene begins loading, its activation held.
    void Start();

    // Asked every frame by the screen.
    bool IsStartButtonEnabled() const;
    bool IsLoadingShown() const { return !IsStartButtonEnabled(); }
    // The main scene could not be built; the start button stays unusable.
    bool HasLoadFailed() const { return mainScene && mainScene->Failed(); }

    // Deletes any continue file of an earlier run, so that a death before this run's first
    // checkpoint cannot continue into the old one, and fades into the main scene. Ignored until the
    // button is usable, and after the first accepted press.
    bool OnPushStart();

    bool IsOperated() const { return isOperated; }
    // The main scene's load, held until the start button uses it.
    const std::shared_ptr<ISceneLoad>& HeldMainScene() const { return mainScene; }

private:
    Parts parts;
    std::shared_ptr<ISceneLoad> mainScene;
    bool isOperated = false;
};

}  // namespace qb
