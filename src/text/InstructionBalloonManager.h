#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "flow/ISoundEffectComponent.h"
#include "text/ILanguageSource.h"
#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb {

// The description balloon of the main scene: a text, a confirm button and a cancel button, shared by
// the slot, reward, shop and relic buttons and the in-run menu. Each user fills it, then opens it; the
// cancel button is bound by the screen that opened it.
class InstructionBalloonManager {
public:
    // The identifiers of the balloon's own text table.
    enum class TextID : int32_t { CancelButton = 0 };
    static std::span<const TextSlot> Slots();

    using SE = ISoundEffectComponent::SE;

    struct Parts {
        const TextTable& balloonTable;
        const ILanguageSource& language;
        ISoundEffectComponent& soundManager;
    };

    // `balloonTable` must be the table loaded with Slots().
    explicit InstructionBalloonManager(const Parts& collaborators);

    // Fills the balloon without opening it: the text and confirm label, the cancel label back to its
    // usual word in the current language, whether the confirm button is usable, what it does (in place
    // of whatever it did before) and the sound it plays.
    void SetParams(std::string instructionStr, std::string buttonYesStr, bool ableToPushButtonYes,
                   std::function<void()> onPushYesFunc, SE pushYesSE);
    // Another wording for the cancel button, after SetParams.
    void SetCancelText(std::string buttonNoStr);
    void SetShow(bool show) { shown = show; }

    // The confirm button's press: its sound, then its action. Nothing while the balloon is closed or
    // the button is not usable. The action may fill the balloon anew for the next question.
    void OnPushYes();

    bool IsShown() const { return shown; }
    const std::string& InstructionText() const { return instructionText; }
    const std::string& ButtonYesText() const { return buttonYesText; }
    const std::string& ButtonNoText() const { return buttonNoText; }
    bool IsButtonYesInteractable() const { return buttonYesInteractable; }
    SE PushYesSE() const { return buttonYesSE; }

private:
    Parts parts;
    std::string instructionText;
    std::string buttonYesText;
    std::string buttonNoText;
    bool buttonYesInteractable = false;
    std::function<void()> onPushYes;
    SE buttonYesSE = SE::none;
    bool shown = false;
};

}  // namespace qb
