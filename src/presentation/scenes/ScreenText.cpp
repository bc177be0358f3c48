#include "presentation/scenes/ScreenText.h"

#include <array>
#include <vector>

#include "text/TextTableLoader.h"

namespace qb::presentation {

namespace {
using ID = ScreenText::ID;
constexpr std::array SLOTS{
    TextSlot{static_cast<int32_t>(ID::PrivacyTitle), "PrivacyTitle", 0},
        TextSlot{static_cast<int32_t>(ID::PrivacyBody), "PrivacyBody", 0},
        TextSlot{static_cast<int32_t>(ID::PrivacyAccept), "PrivacyAccept", 0},
        TextSlot{static_cast<int32_t>(ID::PrivacyDecline), "PrivacyDecline", 0},
        TextSlot{static_cast<int32_t>(ID::PrivacyRead), "PrivacyRead", 0},
        TextSlot{static_cast<int32_t>(ID::PrivacyUrl), "PrivacyUrl", 0},
        TextSlot{static_cast<int32_t>(ID::TitleTagline), "TitleTagline", 0},
        TextSlot{static_cast<int32_t>(ID::TitleStart), "TitleStart", 0},
        TextSlot{static_cast<int32_t>(ID::TitleLoad), "TitleLoad", 0},
        TextSlot{static_cast<int32_t>(ID::TitleHistory), "TitleHistory", 0},
        TextSlot{static_cast<int32_t>(ID::TitleOptions), "TitleOptions", 0},
        TextSlot{static_cast<int32_t>(ID::TitleAchievements), "TitleAchievements", 0},
        TextSlot{static_cast<int32_t>(ID::TitleCredits), "TitleCredits", 0},
        TextSlot{static_cast<int32_t>(ID::TitleRewardAd), "TitleRewardAd", 0},
        TextSlot{static_cast<int32_t>(ID::SettingHeader), "SettingHeader", 0},
        TextSlot{static_cast<int32_t>(ID::SettingJob), "SettingJob", 0},
        TextSlot{static_cast<int32_t>(ID::SettingDifficulty), "SettingDifficulty", 0},
        TextSlot{static_cast<int32_t>(ID::SettingDecide), "SettingDecide", 0},
        TextSlot{static_cast<int32_t>(ID::SettingCancel), "SettingCancel", 0},
        TextSlot{static_cast<int32_t>(ID::JobWarrior), "JobWarrior", 0},
        TextSlot{static_cast<int32_t>(ID::JobRogue), "JobRogue", 0},
        TextSlot{static_cast<int32_t>(ID::JobPriest), "JobPriest", 0},
        TextSlot{static_cast<int32_t>(ID::JobTourist), "JobTourist", 0},
        TextSlot{static_cast<int32_t>(ID::DifficultyNormal), "DifficultyNormal", 0},
        TextSlot{static_cast<int32_t>(ID::DifficultyHard), "DifficultyHard", 0},
        TextSlot{static_cast<int32_t>(ID::DifficultyManiac), "DifficultyManiac", 0},
        TextSlot{static_cast<int32_t>(ID::LockedHard), "LockedHard", 0},
        TextSlot{static_cast<int32_t>(ID::LockedManiac), "LockedManiac", 0},
        TextSlot{static_cast<int32_t>(ID::ManiacLevel), "ManiacLevel", 1},
        TextSlot{static_cast<int32_t>(ID::Maniac1), "Maniac1", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac2), "Maniac2", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac3), "Maniac3", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac4), "Maniac4", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac5), "Maniac5", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac6), "Maniac6", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac7), "Maniac7", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac8), "Maniac8", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac9), "Maniac9", 0},
        TextSlot{static_cast<int32_t>(ID::Maniac10), "Maniac10", 0},
        TextSlot{static_cast<int32_t>(ID::GameStartLoading), "GameStartLoading", 0},
        TextSlot{static_cast<int32_t>(ID::GameStartStart), "GameStartStart", 0},
        TextSlot{static_cast<int32_t>(ID::GameStartTitle), "GameStartTitle", 2},
        TextSlot{static_cast<int32_t>(ID::ContinueText), "ContinueText", 0},
        TextSlot{static_cast<int32_t>(ID::EndingTitle), "EndingTitle", 0},
        TextSlot{static_cast<int32_t>(ID::EndingBody), "EndingBody", 0},
        TextSlot{static_cast<int32_t>(ID::EndingClosing), "EndingClosing", 0},
        TextSlot{static_cast<int32_t>(ID::EndingReturn), "EndingReturn", 0},
        TextSlot{static_cast<int32_t>(ID::EndingStats), "EndingStats", 0},
        TextSlot{static_cast<int32_t>(ID::StatHeader), "StatHeader", 0},
        TextSlot{static_cast<int32_t>(ID::StatDifficulty), "StatDifficulty", 0},
        TextSlot{static_cast<int32_t>(ID::StatJob), "StatJob", 0},
        TextSlot{static_cast<int32_t>(ID::StatTime), "StatTime", 0},
        TextSlot{static_cast<int32_t>(ID::StatEnemies), "StatEnemies", 0},
        TextSlot{static_cast<int32_t>(ID::StatDealt), "StatDealt", 0},
        TextSlot{static_cast<int32_t>(ID::StatTaken), "StatTaken", 0},
        TextSlot{static_cast<int32_t>(ID::StatTurns), "StatTurns", 0},
        TextSlot{static_cast<int32_t>(ID::StatBlocked), "StatBlocked", 0},
        TextSlot{static_cast<int32_t>(ID::StatEarned), "StatEarned", 0},
        TextSlot{static_cast<int32_t>(ID::StatUsed), "StatUsed", 0},
        TextSlot{static_cast<int32_t>(ID::StatShare), "StatShare", 0},
        TextSlot{static_cast<int32_t>(ID::StatReturn), "StatReturn", 0},
        TextSlot{static_cast<int32_t>(ID::ShareText), "ShareText", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryHeader), "HistoryHeader", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryBest), "HistoryBest", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryNone), "HistoryNone", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryFastest), "HistoryFastest", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryClears), "HistoryClears", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryPlayTime), "HistoryPlayTime", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryDamage), "HistoryDamage", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryGold), "HistoryGold", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryEnemies), "HistoryEnemies", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryEmpty), "HistoryEmpty", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryTimeCaption), "HistoryTimeCaption", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryVictory), "HistoryVictory", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryDefeat), "HistoryDefeat", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryBack), "HistoryBack", 0},
        TextSlot{static_cast<int32_t>(ID::OptionsHeader), "OptionsHeader", 0},
        TextSlot{static_cast<int32_t>(ID::OptTips), "OptTips", 0},
        TextSlot{static_cast<int32_t>(ID::OptCamera), "OptCamera", 0},
        TextSlot{static_cast<int32_t>(ID::OptShortPush), "OptShortPush", 0},
        TextSlot{static_cast<int32_t>(ID::OptSimpleRegist), "OptSimpleRegist", 0},
        TextSlot{static_cast<int32_t>(ID::OptAnimeAccel), "OptAnimeAccel", 0},
        TextSlot{static_cast<int32_t>(ID::OptAlertSkip), "OptAlertSkip", 0},
        TextSlot{static_cast<int32_t>(ID::OptBGM), "OptBGM", 0},
        TextSlot{static_cast<int32_t>(ID::OptSE), "OptSE", 0},
        TextSlot{static_cast<int32_t>(ID::OptLanguage), "OptLanguage", 0},
        TextSlot{static_cast<int32_t>(ID::OptClearRead), "OptClearRead", 0},
        TextSlot{static_cast<int32_t>(ID::OptClearedRead), "OptClearedRead", 0},
        TextSlot{static_cast<int32_t>(ID::OptClearReadCaption), "OptClearReadCaption", 0},
        TextSlot{static_cast<int32_t>(ID::OptExport), "OptExport", 0},
        TextSlot{static_cast<int32_t>(ID::OptImport), "OptImport", 0},
        TextSlot{static_cast<int32_t>(ID::OptTransferCaption), "OptTransferCaption", 1},
        TextSlot{static_cast<int32_t>(ID::OptExported), "OptExported", 1},
        TextSlot{static_cast<int32_t>(ID::OptImported), "OptImported", 0},
        TextSlot{static_cast<int32_t>(ID::OptTransferFailed), "OptTransferFailed", 1},
        TextSlot{static_cast<int32_t>(ID::OptClose), "OptClose", 0},
        TextSlot{static_cast<int32_t>(ID::AchievementsHeader), "AchievementsHeader", 0},
        TextSlot{static_cast<int32_t>(ID::AchievementsUnlocked), "AchievementsUnlocked", 1},
        TextSlot{static_cast<int32_t>(ID::AchievementsLocked), "AchievementsLocked", 0},
        TextSlot{static_cast<int32_t>(ID::AchievementsProgress), "AchievementsProgress", 1},
        TextSlot{static_cast<int32_t>(ID::AchievementsCount), "AchievementsCount", 2},
        TextSlot{static_cast<int32_t>(ID::CreditsHeader), "CreditsHeader", 0},
        TextSlot{static_cast<int32_t>(ID::CreditsBody), "CreditsBody", 0},
        TextSlot{static_cast<int32_t>(ID::Back), "Back", 0},
        TextSlot{static_cast<int32_t>(ID::WriteFailed), "WriteFailed", 1},
        TextSlot{static_cast<int32_t>(ID::MenuHeader), "MenuHeader", 0},
        TextSlot{static_cast<int32_t>(ID::GameOverHeader), "GameOverHeader", 0}
};
static_assert(SlotsInIdentifierOrder(SLOTS));
}  // namespace

std::span<const TextSlot> ScreenText::Slots() { return SLOTS; }

ScreenText::ScreenText(const std::filesystem::path& dataDir)
    : table(TextTableLoader::LoadFile(dataDir / FILE_NAME, FILE_NAME, Slots())) {}

const std::string& ScreenText::Get(ID id, Defs::LANGUAGE language) const {
    return table.Get(static_cast<int32_t>(id), language);
}

std::string ScreenText::Format(ID id, Defs::LANGUAGE language, std::initializer_list<std::string> values) const {
    std::vector<FormatValue> v;
    for (const std::string& s : values) v.emplace_back(s);
    return table.Format(static_cast<int32_t>(id), language, v);
}

}  // namespace qb::presentation
