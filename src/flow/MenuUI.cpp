/*
 * Runs the in-run menu and its confirmation balloon. OnRestart stores the chosen action in pending
 * and gives the balloon a callback that consumes it, while the scene change itself is left to
 * MenuSceneChanges.
 */
#include "flow/MenuUI.h"

namespace qb {

using TextID = GameOverText::TextID;

void MenuUI::Activate() {
    parts.changes.Activate();
    if (active) return;
    active = true;
    firstTouch = true;
    if (parts.tipsWindow) parts.tipsWindow->Deactivate();
}

void MenuUI::Deactivate() {
    parts.changes.Deactivate();
    active = false;
}

void MenuUI::Update(bool pressReleased) {
    if (!active) return;
    // The first update after opening is swallowed, so the release of the tap that opened the menu
    // does not close it: Update(true) right after Activate keeps it open, the next Update(true)
    // closes it.
    if (firstTouch) {
        firstTouch = false;
        return;
    }
    if (pressReleased) Deactivate();
}

const std::string& MenuUI::RestartLabel() const {
    const bool normal = parts.playerManager.GetDifficulty() == Defs::DIFFICULTY_TYPE::normal;
    return parts.texts.Get(normal ? TextID::MenuRestartNormal : TextID::MenuRestartOther);
}

std::optional<MenuUI::RestartAction> MenuUI::OnRestart() {
    const auto action = parts.changes.OnRestart();
    if (!action) return std::nullopt;
    const bool toContinue = *action == RestartAction::CallContinue;
    pending = action;
    parts.balloon.SetParams(parts.texts.Get(toContinue ? TextID::ConfirmContinue : TextID::ConfirmRestart),
                            parts.texts.Get(toContinue ? TextID::ConfirmYesNormal : TextID::ConfirmYesOther), true,
                            [this] {
                                // Copied and cleared first, so a repeated press finds pending
                                // empty and starts no second change.
                                const auto confirmed = pending;
                                pending.reset();
                                parts.balloon.SetShow(false);
                                if (!confirmed) return;
                                changeBegan = *confirmed == RestartAction::CallContinue ? parts.changes.CallContinue()
                                                                                        : parts.changes.CallRestart();
                            },
                            InstructionBalloonManager::SE::select);
    parts.balloon.SetCancelText(parts.texts.Get(TextID::ConfirmNo));
    parts.balloon.SetShow(true);
    return action;
}

bool MenuUI::Confirm() {
    if (!pending || !parts.balloon.IsShown()) return false;
    // Reset because the callback reports through this field, and an earlier press may have left it
    // true.
    changeBegan = false;
    parts.balloon.OnPushYes();
    return changeBegan;
}

void MenuUI::Cancel() {
    pending.reset();
    parts.balloon.SetShow(false);
    // Also clears isOperated, so the restart button works again when the menu is reopened.
    Deactivate();
}

bool MenuUI::OnTitle() { return parts.changes.OnTitle(); }

}  // namespace qb
