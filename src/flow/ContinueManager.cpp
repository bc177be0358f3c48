/*
 * Start holds the loaded scene back, and Update releases it once the advertisement's callback has
 * set the shared flag, at most one successful time.
 */
#include "flow/ContinueManager.h"

namespace qb {

void ContinueManager::Start() {
    mainScene = parts.scenes.Preload(SceneTrigger::continueAdClosed);
    parts.saveLoadManager.ReserveContinue();
    parts.ads.RequestInterstitialAd([closed = adClosed] { *closed = true; });
}

void ContinueManager::Update() {
    if (!*adClosed || changeBegun || !mainScene) return;
    changeBegun = parts.scenes.ChangeToLoaded(SceneTrigger::continueAdClosed, mainScene);
}

}  // namespace qb
