#pragma once

#include <optional>
#include <string>

#include "flow/GameOverText.h"
#include "flow/IPlayerComponent.h"
#include "flow/MenuSceneChanges.h"
#include "text/ITipsUI.h"
#include "text/InstructionBalloonManager.h"

namespace qb {

// The rules of the in-run menu: whether it is open, the label of its continue/give-up button, the
// question its balloon asks before a continue or a fresh start, and its ways out. A menu screen draws
// what this answers and reports its presses here; the scene changes themselves are MenuSceneChanges.
class MenuUI {
public:
    using RestartAction = MenuSceneChanges::RestartAction;

    struct Parts {
        MenuSceneChanges& changes;
        const IPlayerComponent& playerManager;
        const GameOverText& texts;
        InstructionBalloonManager& balloon;
        // Closed when the menu opens; null when the scene shows no tips.
        ITipsUI* tipsWindow = nullptr;
    };

    explicit MenuUI(const Parts& collaborators) : parts(collaborators) {}

    // The menu button: opens the menu unless it is open already; its buttons work again.
    void Activate();
    // Closes the menu, if open; its buttons work again.
    void Deactivate();
    // Every frame while open: the frame it opened in is skipped, then a released press anywhere (a tap
    // on one of its buttons too) closes it.
    void Update(bool pressReleased);

    bool IsActive() const { return active; }
    // "Continue" on normal, "Restart" otherwise, in the current language.
    const std::string& RestartLabel() const;

    // The continue/give-up button: fills and opens the balloon with the question of the difficulty and
    // answers what its confirm will do; nothing while a press of the menu is being carried out.
    std::optional<RestartAction> OnRestart();
    // What the balloon's confirm will do while its question is open.
    std::optional<RestartAction> PendingRestart() const { return pending; }
    // The balloon's confirm: continue from the checkpoint (normal) or start over; whether the change began.
    bool Confirm();
    // The balloon's cancel ("Rethink"): the balloon and the menu close.
    void Cancel();
    // Back to the title; the automatic save stays.
    bool OnTitle();

private:
    Parts parts;
    bool active = false;
    bool firstTouch = false;
    std::optional<RestartAction> pending;
    bool changeBegan = false;
};

}  // namespace qb
