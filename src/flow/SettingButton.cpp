/*
 * A preference that was never stored reads as 0, so its option stays locked.
 */
#include "flow/SettingButton.h"

namespace qb {

bool SettingButton::CheckInteractive(const IPreferenceStore& preferences) {
    interactable = enableKey.empty() || preferences.GetInt(enableKey, 0) != 0;
    disableText = !interactable;
    return interactable;
}

}  // namespace qb
