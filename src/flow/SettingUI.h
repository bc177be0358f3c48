#pragma once

#include "flow/SceneChanger.h"
#include "flow/SettingButtonGroup.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"

namespace qb {

// The settings scene before a new run: the job and difficulty rows, each stored under its preference
// as soon as it is chosen, and the two buttons that leave. The maniac level has a selector of its own
// beside the difficulty row.
class SettingUI {
public:
    SettingUI(SceneChanger& scenes, IPreferenceStore& preferences, ILog& log);

    void Start();
    bool OnPushDecide();
    bool OnPushCancel();

    SettingButtonGroup& JobGroup() { return jobGroup; }
    SettingButtonGroup& DifficultyGroup() { return difficultyGroup; }
    bool IsOperated() const { return isOperated; }

private:
    SceneChanger& scenes;
    SettingButtonGroup jobGroup;
    SettingButtonGroup difficultyGroup;
    bool isOperated = false;
};

}  // namespace qb
