/*
 * Reserves the normal run's transition only once the press is accepted, so a refused press leaves
 * no reservation behind.
 */
#include "flow/RunWonSceneChange.h"

namespace qb {

bool RunWonSceneChange::ToEnding() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    if (parts.statisticsManager.GetData().difficulty == Defs::DIFFICULTY_TYPE::normal) {
        parts.entry.ReserveTransitionNormal();
    }
    return parts.scenes.Change(SceneTrigger::runWon);
}

}  // namespace qb
