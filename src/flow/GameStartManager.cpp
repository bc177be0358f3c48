/*
 * Start preloads the main scene and an accepted press changes to that same load. Readiness is
 * tested before isOperated is claimed, so a press made too early does not use up the claim.
 */
#include "flow/GameStartManager.h"

namespace qb {

void GameStartManager::Start() { mainScene = parts.scenes.Preload(SceneTrigger::gameStartStart); }

bool GameStartManager::IsStartButtonEnabled() const {
    return mainScene && mainScene->Progress() > ISceneLoader::READY_PROGRESS;
}

bool GameStartManager::OnPushStart() {
    if (!IsStartButtonEnabled()) return false;
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    parts.saveLoadManager.ClearSaveData(SaveLoadManager::SaveDataType::forContinue);
    return parts.scenes.ChangeToLoaded(SceneTrigger::gameStartStart, mainScene);
}

}  // namespace qb
