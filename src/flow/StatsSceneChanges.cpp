/*
 * Reserves before the change begins, so the ending can find the reservation on arrival; a refused
 * press reserves nothing.
 */
#include "flow/StatsSceneChanges.h"

namespace qb {

bool StatsSceneChanges::OnReturn() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    if (parts.statisticsManager.GetData().difficulty == Defs::DIFFICULTY_TYPE::normal) parts.entry.ReserveFromStatsUI();
    return parts.scenes.Change(SceneTrigger::statReturn);
}

}  // namespace qb
