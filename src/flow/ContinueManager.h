#pragma once

#include <memory>

#include "flow/IInterstitialAdComponent.h"
#include "flow/SceneChanger.h"
#include "host/services/ISceneLoader.h"
#include "persistence/SaveLoadManager.h"

namespace qb {

// The short scene between a death (or giving up) on normal and the continued run: it loads the main
// scene, reserves the continue and gives a due advertisement its turn before fading into the run.
class ContinueManager {
public:
    struct Parts {
        SceneChanger& scenes;
        SaveLoadManager& saveLoadManager;
        IInterstitialAdComponent& ads;
    };

    explicit ContinueManager(const Parts& collaborators) : parts(collaborators) {}

    // When the scene starts: the main scene loads held, the continue is reserved, and the
    // advertisement is asked for.
    void Start();
    // Every frame: once the advertisement's request is over, fades into the main scene. A fade refused
    // while the cover of the change into this scene is still going is asked for again next frame.
    void Update();

    bool IsAdClosed() const { return *adClosed; }
    bool HasChangeBegun() const { return changeBegun; }
    // The main scene's load, held until the advertisement is over.
    const std::shared_ptr<ISceneLoad>& HeldMainScene() const { return mainScene; }

private:
    Parts parts;
    std::shared_ptr<ISceneLoad> mainScene;
    // Shared with the advertisement's callback, which may come after this scene is gone.
    std::shared_ptr<bool> adClosed = std::make_shared<bool>(false);
    bool changeBegun = false;
};

}  // namespace qb
