/*
 * Leaves the history for the preloaded title or for the ending; Start must run first, because
 * OnBack refuses while no title load is held.
 */
#include "flow/HistorySceneChanges.h"

namespace qb {

void HistorySceneChanges::Start() { title = scenes.Preload(SceneTrigger::historyBack); }

bool HistorySceneChanges::OnBack() {
    if (!title) return false;
    if (!scenes.TryBeginOperation(isOperated)) return false;
    return scenes.ChangeToLoaded(SceneTrigger::historyBack, title);
}

bool HistorySceneChanges::OnEntryReturn(bool& entryIsOperated) {
    if (isOperated || !scenes.TryBeginOperation(entryIsOperated)) return false;
    // The entry's own flag covers that entry alone; this one refuses the others too.
    isOperated = true;
    if (title) scenes.GiveUp(title);
    title.reset();
    return scenes.ChangeToLoaded(SceneTrigger::historyEntryReturn, scenes.Preload(SceneTrigger::historyEntryReturn));
}

}  // namespace qb
