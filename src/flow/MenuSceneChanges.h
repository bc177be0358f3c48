#pragma once

#include <cstdint>
#include <optional>

#include "flow/IPlayerComponent.h"
#include "flow/SceneChanger.h"
#include "persistence/SaveLoadManager.h"
#include "rules/Defs.h"

namespace qb {

// The ways out of a run through the in-run menu: back to the title (the run can be resumed), or,
// once confirmed in the description balloon, continue from the checkpoint on normal or start over
// with the same settings on hard and maniac.
class MenuSceneChanges {
public:
    // What the balloon's confirm button does.
    enum class RestartAction : int32_t { CallContinue = 0, CallRestart = 1 };

    struct Parts {
        SceneChanger& scenes;
        SaveLoadManager& saveLoadManager;
        const IPlayerComponent& playerManager;
    };

    explicit MenuSceneChanges(const Parts& collaborators) : parts(collaborators) {}

    // The menu opens or closes; either way its buttons work again.
    void Activate() { isOperated = false; }
    void Deactivate() { isOperated = false; }

    // The continue/give-up button: nothing while isOperated; otherwise sets it and answers what the
    // balloon it opens will offer.
    std::optional<RestartAction> OnRestart();
    static RestartAction RestartActionFor(Defs::DIFFICULTY_TYPE difficulty);

    // The balloon's confirm. The menu has closed by then, so these keep a guard of their own and a
    // second tap on the balloon changes nothing.
    bool CallContinue();
    // Deletes the automatic save and starts a fresh run; the save stays when the change is refused.
    bool CallRestart();
    // Back to the title; the automatic save stays, so the run can be resumed.
    bool OnTitle();

    bool IsOperated() const { return isOperated; }

private:
    Parts parts;
    bool isOperated = false;
    bool confirmed = false;
};

}  // namespace qb
