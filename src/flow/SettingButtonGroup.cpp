/*
 * Keeps a row of options in step with one integer preference. The constructor only validates the
 * default; Start has to run before presses are taken, because it reads the stored choice and
 * settles which buttons are locked. From then on OnClick moves the mark and writes the preference
 * together.
 */
#include "flow/SettingButtonGroup.h"

#include <stdexcept>
#include <utility>

namespace qb {

SettingButtonGroup::SettingButtonGroup(std::vector<SettingButton> buttons, std::string saveKey, int32_t defaultValue,
                                       IPreferenceStore& store, ILog& logSink)
    : settingButtons(std::move(buttons)),
      settingSaveKey(std::move(saveKey)),
      defaultSetting(defaultValue),
      preferences(store),
      log(logSink),
      selected(defaultValue) {
    // Start falls back to this value without testing it again, so a bad default must stop here. An
    // empty row always throws, since no index fits it.
    if (!IsButton(defaultSetting)) {
        throw std::logic_error("SettingButtonGroup " + settingSaveKey + ": the default " +
                               std::to_string(defaultSetting) + " names no button");
    }
}

// With three buttons, 0 to 2 pass while -1 and 3 fail.
bool SettingButtonGroup::IsButton(int32_t num) const {
    return num >= 0 && static_cast<size_t>(num) < settingButtons.size();
}

void SettingButtonGroup::Mark(int32_t num) {
    selected = num;
    for (size_t i = 0; i < settingButtons.size(); ++i) settingButtons[i].SetSelected(static_cast<int32_t>(i) == num);
}

void SettingButtonGroup::Start() {
    int32_t stored = preferences.GetInt(settingSaveKey, defaultSetting);
    if (!IsButton(stored)) {
        log.Warning("[SettingButtonGroup] " + settingSaveKey + " holds " + std::to_string(stored) +
                    ", which names no option; it is set back to " + std::to_string(defaultSetting));
        stored = defaultSetting;
        preferences.SetInt(settingSaveKey, stored);
    }
    for (SettingButton& button : settingButtons) button.CheckInteractive(preferences);
    Mark(stored);
}

void SettingButtonGroup::OnClick(int32_t num) {
    // The range test must precede the lock test, which indexes the vector unchecked.
    if (!IsButton(num)) {
        throw std::out_of_range("SettingButtonGroup " + settingSaveKey + ": no button " + std::to_string(num));
    }
    if (!settingButtons[static_cast<size_t>(num)].IsInteractable()) return;
    Mark(num);
    preferences.SetInt(settingSaveKey, num);
}

}  // namespace qb
