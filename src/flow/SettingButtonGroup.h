#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/SettingButton.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"

namespace qb {

// A row of mutually exclusive option buttons bound to one integer preference: the value stored is the
// index of the chosen button.
class SettingButtonGroup {
public:
    SettingButtonGroup(std::vector<SettingButton> settingButtons, std::string settingSaveKey, int32_t defaultSetting,
                       IPreferenceStore& preferences, ILog& log);

    // When the scene starts: each button decides whether it is usable, and the stored choice (or the
    // default when none is stored) is marked. A stored value that names no button of the row is
    // replaced by the default, so the next run starts with what the screen shows.
    void Start();
    // A press of button `num`: marks it alone and stores `num`. A locked button does nothing; a number
    // outside the row is a std::out_of_range.
    void OnClick(int32_t num);

    int32_t SelectedValue() const { return selected; }
    const std::vector<SettingButton>& Buttons() const { return settingButtons; }
    const std::string& SettingSaveKey() const { return settingSaveKey; }

private:
    bool IsButton(int32_t num) const;
    void Mark(int32_t num);

    std::vector<SettingButton> settingButtons;
    std::string settingSaveKey;
    int32_t defaultSetting;
    IPreferenceStore& preferences;
    ILog& log;
    int32_t selected;
};

}  // namespace qb
