/*
 * Holds the contents and open state of one shared balloon and runs its confirm action. A user
 * calls SetParams, optionally SetCancelText, then SetShow(true); OnPushYes later plays the stored
 * sound and calls the stored action. A press does not close the balloon by itself, so closing is
 * left to the action or the screen.
 */
#include "text/InstructionBalloonManager.h"

#include <stdexcept>
#include <utility>

namespace qb {

namespace {

constexpr TextSlot BALLOON_SLOTS[] = {
    {static_cast<int32_t>(InstructionBalloonManager::TextID::CancelButton), "CancelButton", 0, false},
};
static_assert(SlotsInIdentifierOrder(BALLOON_SLOTS));

}  // namespace

std::span<const TextSlot> InstructionBalloonManager::Slots() { return BALLOON_SLOTS; }

InstructionBalloonManager::InstructionBalloonManager(const Parts& collaborators) : parts(collaborators) {
    if (parts.balloonTable.Slots().data() != Slots().data()) {
        throw std::logic_error("InstructionBalloonManager needs the balloon text table, given " +
                               parts.balloonTable.FileName());
    }
}

void InstructionBalloonManager::SetParams(std::string instructionStr, std::string buttonYesStr,
                                          bool ableToPushButtonYes, std::function<void()> onPushYesFunc,
                                          SE pushYesSE) {
    instructionText = std::move(instructionStr);
    buttonYesText = std::move(buttonYesStr);
    // Overwrites any earlier SetCancelText wording. The language is read at this moment, so a
    // later change of language shows only after the next fill.
    buttonNoText = parts.balloonTable.Get(static_cast<int32_t>(TextID::CancelButton), parts.language.CurrentLanguage());
    buttonYesInteractable = ableToPushButtonYes;
    onPushYes = std::move(onPushYesFunc);
    buttonYesSE = pushYesSE;
}

void InstructionBalloonManager::SetCancelText(std::string buttonNoStr) { buttonNoText = std::move(buttonNoStr); }

void InstructionBalloonManager::OnPushYes() {
    if (!shown || !buttonYesInteractable) return;
    parts.soundManager.PlaySE(buttonYesSE);
    // A copy runs, so that an action which fills the balloon anew does not replace itself mid-call.
    const std::function<void()> action = onPushYes;
    // An empty function is allowed and means sound only; calling it would throw
    // std::bad_function_call.
    if (action) action();
}

}  // namespace qb
