#include "flow/SettingUI.h"

#include <vector>

#include "persistence/ManiacProgress.h"
#include "player/Player.h"
#include "rules/Defs.h"

namespace qb {

namespace {

// Which option is locked behind which record: hard opens once normal has been cleared, maniac once
// hard has (the records the clear writes). Every job is open from the start. One entry per value, in
// enumeration order.
std::vector<SettingButton> JobButtons() { return std::vector<SettingButton>(Defs::JOB_TYPE_COUNT, SettingButton("")); }

std::vector<SettingButton> DifficultyButtons() {
    std::vector<SettingButton> buttons;
    for (const std::string& key : {std::string(), ManiacProgress::KEY_CLEARED_NORMAL, ManiacProgress::KEY_CLEARED_HARD})
        buttons.emplace_back(key);
    return buttons;
}

constexpr int32_t DEFAULT_JOB = static_cast<int32_t>(Defs::JOB_TYPE::warrior);
constexpr int32_t DEFAULT_DIFFICULTY = static_cast<int32_t>(Defs::DIFFICULTY_TYPE::normal);

}  // namespace

SettingUI::SettingUI(SceneChanger& sceneChanger, IPreferenceStore& preferences, ILog& log)
    : scenes(sceneChanger),
      jobGroup(JobButtons(), Player::KEY_SETTING_JOB, DEFAULT_JOB, preferences, log),
      difficultyGroup(DifficultyButtons(), Player::KEY_SETTING_DIFFICULTY, DEFAULT_DIFFICULTY, preferences, log) {
    static_assert(Defs::DIFFICULTY_TYPE_COUNT == 3, "one enabling record per difficulty");
}

void SettingUI::Start() {
    jobGroup.Start();
    difficultyGroup.Start();
}

bool SettingUI::OnPushDecide() {
    if (!scenes.TryBeginOperation(isOperated)) return false;
    return scenes.Change(SceneTrigger::settingDecide);
}

bool SettingUI::OnPushCancel() {
    if (!scenes.TryBeginOperation(isOperated)) return false;
    return scenes.Change(SceneTrigger::settingCancel);
}

}  // namespace qb
