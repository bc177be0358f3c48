/*
 * Turns a text identifier and a language into the words shown on the screens. One compile-time
 * table lists the identifiers, and the constructor hands it to the loader together with the data
 * file, so the loaded texts sit in a single member that the lookups read. Get fetches a text as it
 * is, while Format goes through the same table with values to put in. JobName and DifficultyName
 * hold no text: they turn a game enum value into an identifier, which a caller then passes to Get
 * with a language. The table, the identifier enum and the two game enums therefore have to stay in
 * step, and static_asserts check part of that at build time.
 */
#include "presentation/scenes/ScreenText.h"

#include <stdexcept>
#include <string>

#include <array>
#include <vector>

#include "text/TextTableLoader.h"

namespace qb::presentation {

namespace {
using ID = ScreenText::ID;
// One row per text: the identifier as a number, the same name as a string, and a small number that
// is 0 for most rows. The array takes its length from the rows, so a new text needs no count
// changed. The string has to be typed by hand beside the identifier, and the compiler does not
// compare the two. A row's place matters as well: HistoryEnding stands at the very end and not
// beside the other History rows, and the check below the table is what holds the rows to their
// order.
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
        TextSlot{static_cast<int32_t>(ID::GameOverHeader), "GameOverHeader", 0},
        TextSlot{static_cast<int32_t>(ID::AchFirstClear), "AchFirstClear", 0},
        TextSlot{static_cast<int32_t>(ID::AchFirstClearText), "AchFirstClearText", 0},
        TextSlot{static_cast<int32_t>(ID::AchHardClear), "AchHardClear", 0},
        TextSlot{static_cast<int32_t>(ID::AchHardClearText), "AchHardClearText", 0},
        TextSlot{static_cast<int32_t>(ID::AchClear10Times), "AchClear10Times", 0},
        TextSlot{static_cast<int32_t>(ID::AchClear10TimesText), "AchClear10TimesText", 0},
        TextSlot{static_cast<int32_t>(ID::AchTouristHardClear), "AchTouristHardClear", 0},
        TextSlot{static_cast<int32_t>(ID::AchTouristHardClearText), "AchTouristHardClearText", 0},
        TextSlot{static_cast<int32_t>(ID::AchManiac1Clear), "AchManiac1Clear", 0},
        TextSlot{static_cast<int32_t>(ID::AchManiac1ClearText), "AchManiac1ClearText", 0},
        TextSlot{static_cast<int32_t>(ID::AchManiac3Clear), "AchManiac3Clear", 0},
        TextSlot{static_cast<int32_t>(ID::AchManiac3ClearText), "AchManiac3ClearText", 0},
        TextSlot{static_cast<int32_t>(ID::AchManiac10Clear), "AchManiac10Clear", 0},
        TextSlot{static_cast<int32_t>(ID::AchManiac10ClearText), "AchManiac10ClearText", 0},
        TextSlot{static_cast<int32_t>(ID::AchLife1Clear), "AchLife1Clear", 0},
        TextSlot{static_cast<int32_t>(ID::AchLife1ClearText), "AchLife1ClearText", 0},
        TextSlot{static_cast<int32_t>(ID::AchUseNoMoney), "AchUseNoMoney", 0},
        TextSlot{static_cast<int32_t>(ID::AchUseNoMoneyText), "AchUseNoMoneyText", 0},
        TextSlot{static_cast<int32_t>(ID::AchMuchDamage), "AchMuchDamage", 0},
        TextSlot{static_cast<int32_t>(ID::AchMuchDamageText), "AchMuchDamageText", 0},
        TextSlot{static_cast<int32_t>(ID::AchMuchBlock), "AchMuchBlock", 0},
        TextSlot{static_cast<int32_t>(ID::AchMuchBlockText), "AchMuchBlockText", 0},
        TextSlot{static_cast<int32_t>(ID::AchFastClear), "AchFastClear", 0},
        TextSlot{static_cast<int32_t>(ID::AchFastClearText), "AchFastClearText", 0},
        TextSlot{static_cast<int32_t>(ID::AchMuchMoney), "AchMuchMoney", 0},
        TextSlot{static_cast<int32_t>(ID::AchMuchMoneyText), "AchMuchMoneyText", 0},
        TextSlot{static_cast<int32_t>(ID::AchStable), "AchStable", 0},
        TextSlot{static_cast<int32_t>(ID::AchStableText), "AchStableText", 0},
        TextSlot{static_cast<int32_t>(ID::AchDeath100Times), "AchDeath100Times", 0},
        TextSlot{static_cast<int32_t>(ID::AchDeath100TimesText), "AchDeath100TimesText", 0},
        TextSlot{static_cast<int32_t>(ID::AchDefeatedByDarkLord), "AchDefeatedByDarkLord", 0},
        TextSlot{static_cast<int32_t>(ID::AchDefeatedByDarkLordText), "AchDefeatedByDarkLordText", 0},
        TextSlot{static_cast<int32_t>(ID::AchDefeatRank8), "AchDefeatRank8", 0},
        TextSlot{static_cast<int32_t>(ID::AchDefeatRank8Text), "AchDefeatRank8Text", 0},
        TextSlot{static_cast<int32_t>(ID::AchNoUseLastElixir), "AchNoUseLastElixir", 0},
        TextSlot{static_cast<int32_t>(ID::AchNoUseLastElixirText), "AchNoUseLastElixirText", 0},
        TextSlot{static_cast<int32_t>(ID::AchNoEquip), "AchNoEquip", 0},
        TextSlot{static_cast<int32_t>(ID::AchNoEquipText), "AchNoEquipText", 0},
        TextSlot{static_cast<int32_t>(ID::AchFirstDeath), "AchFirstDeath", 0},
        TextSlot{static_cast<int32_t>(ID::AchFirstDeathText), "AchFirstDeathText", 0},
        TextSlot{static_cast<int32_t>(ID::AchNoDamage), "AchNoDamage", 0},
        TextSlot{static_cast<int32_t>(ID::AchNoDamageText), "AchNoDamageText", 0},
        TextSlot{static_cast<int32_t>(ID::AchCrazyPower), "AchCrazyPower", 0},
        TextSlot{static_cast<int32_t>(ID::AchCrazyPowerText), "AchCrazyPowerText", 0},
        TextSlot{static_cast<int32_t>(ID::AchFourCard), "AchFourCard", 0},
        TextSlot{static_cast<int32_t>(ID::AchFourCardText), "AchFourCardText", 0},
        TextSlot{static_cast<int32_t>(ID::AchGroundZero), "AchGroundZero", 0},
        TextSlot{static_cast<int32_t>(ID::AchGroundZeroText), "AchGroundZeroText", 0},
        TextSlot{static_cast<int32_t>(ID::AchWinInParalyze), "AchWinInParalyze", 0},
        TextSlot{static_cast<int32_t>(ID::AchWinInParalyzeText), "AchWinInParalyzeText", 0},
        TextSlot{static_cast<int32_t>(ID::HistoryEnding), "HistoryEnding", 0}
};
// Runs while compiling, which is possible because SLOTS is constexpr. If the table fails the check
// the build stops, so a misplaced row can't reach a running program. When adding an identifier,
// put its row at the matching place in the same change.
static_assert(SlotsInIdentifierOrder(SLOTS));
}  // namespace

// The span points at the constant array and copies nothing. That array lives as long as the
// program, so the span stays valid whatever happens to a ScreenText object. No member is read
// here, which lets the constructor call this while its table is still being built.
std::span<const TextSlot> ScreenText::Slots() { return SLOTS; }

// The file is loaded in the initializer list, so an object exists only once its table has been
// built: if loading throws, the exception leaves the constructor and there is no half-made
// ScreenText to use. The file name is passed twice, once joined to the directory as the path to
// open and once on its own. With an empty dataDir the joined path is just the file name, which is
// looked up from the working directory.
ScreenText::ScreenText(const std::filesystem::path& dataDir)
    : table(TextTableLoader::LoadFile(dataDir / FILE_NAME, FILE_NAME, Slots())) {}

// Returns a reference, not a copy. Treat it as good for no longer than this ScreenText lives, and
// copy the string if it has to outlast the object.
const std::string& ScreenText::Get(ID id, Defs::LANGUAGE language) const {
    // The cast is the same one the rows of SLOTS use, so the number asked for here is the number
    // the text was listed under.
    return table.Get(static_cast<int32_t>(id), language);
}

// The values are matched by their order in the list, so the caller has to give them in the order
// the text expects. Numbers must be turned into strings before the call, since the list takes
// strings only. The result is a string of its own, unlike the reference from Get.
std::string ScreenText::Format(ID id, Defs::LANGUAGE language, std::initializer_list<std::string> values) const {
    // The table takes its values as a vector of FormatValue, so the strings are wrapped first. An
    // empty list gives an empty vector, and the call to the table is still made.
    std::vector<FormatValue> v;
    // Goes front to back, so {"3", "10"} becomes two values with "3" first. The strings belong to
    // the caller's list, which lives until the whole call is over, and so they outlast v.
    for (const std::string& s : values) v.emplace_back(s);
    return table.Format(static_cast<int32_t>(id), language, v);
}

// Finds the name by offset and not by a switch: the identifiers of the job names stand in one
// unbroken run, in the same order as the values of JOB_TYPE. A job numbered 0 gives JobWarrior,
// and one numbered 2 gives the identifier two places on, JobPriest.
ScreenText::ID ScreenText::JobName(Defs::JOB_TYPE job) {
    // Last minus first plus one is the length of the run; for the four names here that is 3 + 1 =
    // 4. A job added to the game without a name in the run, or a name without a job, stops the
    // build. Only the count is compared, so keeping both enums in the same order is up to whoever
    // edits them.
    static_assert(static_cast<int32_t>(ID::JobTourist) - static_cast<int32_t>(ID::JobWarrior) + 1 == Defs::JOB_TYPE_COUNT);
    // Signed, so that a negative enum value stays negative and is caught by the lower bound below.
    const auto n = static_cast<int32_t>(job);
    // An enum variable can hold a number that none of its names has, so the range is tested before
    // the offset is added. Without this, 4 would run past JobTourist and give DifficultyNormal,
    // and -1 would give SettingCancel: real texts, but the wrong ones. The message carries the
    // number that was refused.
    if (n < 0 || n >= Defs::JOB_TYPE_COUNT) throw std::out_of_range("ScreenText: no name for job " + std::to_string(n));
    return static_cast<ID>(static_cast<int32_t>(ID::JobWarrior) + n);
}

// Works as JobName does, on the run from DifficultyNormal to DifficultyManiac. The separate
// ManiacLevel and Maniac1 to Maniac10 texts lie outside that run and are never returned from here.
ScreenText::ID ScreenText::DifficultyName(Defs::DIFFICULTY_TYPE difficulty) {
    // Ties the run to the number of difficulties: three names give 2 + 1 = 3. As with the jobs, it
    // guards the count and not the order.
    static_assert(static_cast<int32_t>(ID::DifficultyManiac) - static_cast<int32_t>(ID::DifficultyNormal) + 1 ==
                  Defs::DIFFICULTY_TYPE_COUNT);
    const auto n = static_cast<int32_t>(difficulty);
    // Here 3 would land on LockedHard, the text after DifficultyManiac, and -1 on JobTourist, the
    // one before DifficultyNormal. Throwing keeps such a value from showing up as a believable but
    // wrong name.
    if (n < 0 || n >= Defs::DIFFICULTY_TYPE_COUNT) throw std::out_of_range("ScreenText: no name for difficulty " + std::to_string(n));
    // With n checked, the sum can't leave the run: 1 gives DifficultyHard and the highest value,
    // 2, gives DifficultyManiac.
    return static_cast<ID>(static_cast<int32_t>(ID::DifficultyNormal) + n);
}

}  // namespace qb::presentation
