#pragma once

#include "flow/ISoundComponent.h"
#include "flow/SceneChanger.h"
#include "persistence/SaveLoadManager.h"
#include "persistence/TrophyManager.h"

namespace qb {

// The rules of the title screen: whether an interrupted run can be resumed, and where its buttons
// lead. The screen draws the load button only while IsLoadButtonShown().
class TitleUI {
public:
    struct Parts {
        SceneChanger& scenes;
        SaveLoadManager& saveLoadManager;
        ISoundComponent& soundManager;
        TrophyManager& trophyManager;
    };

    explicit TitleUI(const Parts& collaborators) : parts(collaborators) {}

    // When the scene starts: the load button exists only with an automatic save; the title music.
    void Start();
    bool IsLoadButtonShown() const { return loadButtonShown; }

    // Each answers whether the change of scene began. On true for OnGameStart the screen plays the
    // background's walking animation once.
    bool OnGameStart();
    bool OnGameLoad();
    bool OnHistory();
    // The game-services screen of achievements; no change of scene, so no guard.
    void OnAchievements();

    bool IsOperated() const { return isOperated; }

private:
    Parts parts;
    bool loadButtonShown = false;
    bool isOperated = false;
};

}  // namespace qb
