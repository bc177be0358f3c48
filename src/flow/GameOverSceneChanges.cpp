/*
 * Both buttons claim the shared isOperated through TryBeginOperation before changing scene; a
 * refused claim answers false and leaves the scene alone.
 */
#include "flow/GameOverSceneChanges.h"

namespace qb {

bool GameOverSceneChanges::OnPushTitle() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    return parts.scenes.Change(SceneTrigger::gameOverTitle);
}

bool GameOverSceneChanges::OnPushRetry() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    const bool isNormal = parts.playerManager.GetDifficulty() == Defs::DIFFICULTY_TYPE::normal;
    return parts.scenes.Change(isNormal ? SceneTrigger::gameOverContinue : SceneTrigger::gameOverRetry);
}

}  // namespace qb
