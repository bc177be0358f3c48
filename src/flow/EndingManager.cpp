/*
 * One flag, isOperated, locks both buttons: a push hands it to TryBeginOperation, and a transition
 * sets it directly until EndTransition clears it. Start takes both reservations from the entry, so
 * neither carries over to a later ending.
 */
#include "flow/EndingManager.h"

namespace qb {

void EndingManager::Start() {
    if (parts.entry.TakeFromStatsUI()) fromStatsUI = true;
    if (parts.entry.TakeTransitionNormal()) StartTransitionNormal();
}

bool EndingManager::OnPushReturn() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    return parts.scenes.Change(SceneTrigger::endingReturn);
}

bool EndingManager::OnPushStats() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    return parts.scenes.Change(SceneTrigger::endingStats);
}

void EndingManager::StartTransitionNormal() {
    transition = true;
    isOperated = true;
}

void EndingManager::EndTransition() {
    transition = false;
    isOperated = false;
}

}  // namespace qb
