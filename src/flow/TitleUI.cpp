#include "flow/TitleUI.h"

namespace qb {

using SaveDataType = SaveLoadManager::SaveDataType;

void TitleUI::Start() {
    loadButtonShown = parts.saveLoadManager.HasSaveData(SaveDataType::autoSave);
    parts.soundManager.PlayBGM(ISoundComponent::BGM::title);
}

bool TitleUI::OnGameStart() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    return parts.scenes.Change(SceneTrigger::titleStart);
}

// The button is hidden without an automatic save; a press that reaches here anyway is ignored, since a
// reserved load with no file would only be carried into the next run that starts.
bool TitleUI::OnGameLoad() {
    if (!loadButtonShown) return false;
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    parts.saveLoadManager.ReserveLoad();
    return parts.scenes.Change(SceneTrigger::titleLoad);
}

bool TitleUI::OnHistory() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    return parts.scenes.Change(SceneTrigger::titleHistory);
}

void TitleUI::OnAchievements() { parts.trophyManager.ShowAchievements(); }

}  // namespace qb
