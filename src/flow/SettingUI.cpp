#include "flow/SettingUI.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "rules/Defs.h"

namespace qb {

namespace {

// Which option is locked behind which record: hard opens once normal has been cleared, maniac once
// hard has. Every job is open from the start. One entry per value, in enumeration order.
constexpr std::string_view JOB_ENABLE_KEYS[] = {"", "", "", ""};
constexpr std::string_view DIFFICULTY_ENABLE_KEYS[] = {"", "GROVAL_CLEARED_NORMAL", "GROVAL_CLEARED_HARD"};
static_assert(static_cast<int32_t>(std::size(JOB_ENABLE_KEYS)) == Defs::JOB_TYPE_COUNT);
static_assert(static_cast<int32_t>(std::size(DIFFICULTY_ENABLE_KEYS)) == Defs::DIFFICULTY_TYPE_COUNT);

constexpr int32_t DEFAULT_JOB = static_cast<int32_t>(Defs::JOB_TYPE::warrior);
constexpr int32_t DEFAULT_DIFFICULTY = static_cast<int32_t>(Defs::DIFFICULTY_TYPE::normal);

template <size_t N>
std::vector<SettingButton> MakeButtons(const std::string_view (&enableKeys)[N]) {
    std::vector<SettingButton> buttons;
    for (const std::string_view key : enableKeys) buttons.emplace_back(std::string(key));
    return buttons;
}

}  // namespace

SettingUI::SettingUI(SceneChanger& sceneChanger, IPreferenceStore& preferences, ILog& log)
    : scenes(sceneChanger),
      jobGroup(MakeButtons(JOB_ENABLE_KEYS), KEY_SETTING_JOB, DEFAULT_JOB, preferences, log),
      difficultyGroup(MakeButtons(DIFFICULTY_ENABLE_KEYS), KEY_SETTING_DIFFICULTY, DEFAULT_DIFFICULTY, preferences,
                      log) {}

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
