#include "flow/HistorySceneChanges.h"

namespace qb {

void HistorySceneChanges::Start() { title = scenes.Preload(SceneTrigger::historyBack); }

bool HistorySceneChanges::OnBack() {
    if (!title) return false;
    if (!scenes.TryBeginOperation(isOperated)) return false;
    return scenes.ChangeToLoaded(SceneTrigger::historyBack, title);
}

}  // namespace qb
