#pragma once

#include <string>
#include <utility>

#include "host/services/IPreferenceStore.h"

namespace qb {

// One option of the settings scene. It may be locked behind a preference (a difficulty cleared): it
// is usable while `enableKey` is empty or the integer stored under it is not 0, and its note that
// the option is locked shows exactly while it is not usable.
class SettingButton {
public:
    explicit SettingButton(std::string key = "") : enableKey(std::move(key)) {}

    // Decides whether the button is usable, and shows or hides the locked note to match.
    bool CheckInteractive(const IPreferenceStore& preferences);
    void SetSelected(bool selected) { checkMark = selected; }

    bool IsInteractable() const { return interactable; }
    bool IsCheckMarkShown() const { return checkMark; }
    bool IsDisableTextShown() const { return disableText; }
    const std::string& EnableKey() const { return enableKey; }

private:
    std::string enableKey;
    bool interactable = true;
    bool checkMark = false;
    bool disableText = false;
};

}  // namespace qb
