/*
 * Turns the menu's restart and title buttons into scene changes, each behind a flag that stops a
 * second tap. OnRestart only picks the action; CallContinue or CallRestart carries it out after
 * confirmation.
 */
#include "flow/MenuSceneChanges.h"

namespace qb {

MenuSceneChanges::RestartAction MenuSceneChanges::RestartActionFor(Defs::DIFFICULTY_TYPE difficulty) {
    // Only normal keeps continue files; the other difficulties start over.
    return difficulty == Defs::DIFFICULTY_TYPE::normal ? RestartAction::CallContinue : RestartAction::CallRestart;
}

std::optional<MenuSceneChanges::RestartAction> MenuSceneChanges::OnRestart() {
    if (isOperated) return std::nullopt;
    isOperated = true;
    return RestartActionFor(parts.playerManager.GetDifficulty());
}

bool MenuSceneChanges::CallContinue() {
    if (!parts.scenes.TryBeginOperation(confirmed)) return false;
    return parts.scenes.Change(SceneTrigger::menuContinue);
}

bool MenuSceneChanges::CallRestart() {
    // Guards with confirmed rather than isOperated, which closing the menu resets. The check
    // precedes the deletion so that a refused tap costs no save.
    if (!parts.scenes.TryBeginOperation(confirmed)) return false;
    parts.saveLoadManager.ClearSaveData(SaveLoadManager::SaveDataType::autoSave);
    return parts.scenes.Change(SceneTrigger::menuGiveUp);
}

bool MenuSceneChanges::OnTitle() {
    if (!parts.scenes.TryBeginOperation(isOperated)) return false;
    return parts.scenes.Change(SceneTrigger::menuTitle);
}

}  // namespace qb
