/*
 * Gives the screens their wording: a caller names a text by its ID, passes the language, and gets
 * the text as it stands or with values put in. The object holds its own table, which the
 * constructor fills from a folder path, and both readers are const, so one object can serve
 * several screens. The list of slots is static and can be asked for before such an object exists.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "rules/Defs.h"
#include "text/TextTable.h"

namespace qb::presentation {

// The texts of the screens around the run (privacy notice, title, settings, ending, statistics,
// history, options, achievements, credits), in both languages, from data/text/Screens.json.
class ScreenText {
public:
    // A relative path; it gets its meaning together with a data folder such as the constructor is
    // given.
    static constexpr const char* FILE_NAME = "text/Screens.json";
    enum class ID : int32_t {
        PrivacyTitle = 0,
        PrivacyBody = 1,
        PrivacyAccept = 2,
        PrivacyDecline = 3,
        PrivacyRead = 4,
        PrivacyUrl = 5,
        TitleTagline = 6,
        TitleStart = 7,
        TitleLoad = 8,
        TitleHistory = 9,
        TitleOptions = 10,
        TitleAchievements = 11,
        TitleCredits = 12,
        TitleRewardAd = 13,
        SettingHeader = 14,
        SettingJob = 15,
        SettingDifficulty = 16,
        SettingDecide = 17,
        SettingCancel = 18,
        JobWarrior = 19,
        JobRogue = 20,
        JobPriest = 21,
        JobTourist = 22,
        DifficultyNormal = 23,
        DifficultyHard = 24,
        DifficultyManiac = 25,
        LockedHard = 26,
        LockedManiac = 27,
        ManiacLevel = 28,
        Maniac1 = 29,
        Maniac2 = 30,
        Maniac3 = 31,
        Maniac4 = 32,
        Maniac5 = 33,
        Maniac6 = 34,
        Maniac7 = 35,
        Maniac8 = 36,
        Maniac9 = 37,
        Maniac10 = 38,
        GameStartLoading = 39,
        GameStartStart = 40,
        GameStartTitle = 41,
        ContinueText = 42,
        EndingTitle = 43,
        EndingBody = 44,
        EndingClosing = 45,
        EndingReturn = 46,
        EndingStats = 47,
        StatHeader = 48,
        StatDifficulty = 49,
        StatJob = 50,
        StatTime = 51,
        StatEnemies = 52,
        StatDealt = 53,
        StatTaken = 54,
        StatTurns = 55,
        StatBlocked = 56,
        StatEarned = 57,
        StatUsed = 58,
        StatShare = 59,
        StatReturn = 60,
        ShareText = 61,
        HistoryHeader = 62,
        HistoryBest = 63,
        HistoryNone = 64,
        HistoryFastest = 65,
        HistoryClears = 66,
        HistoryPlayTime = 67,
        HistoryDamage = 68,
        HistoryGold = 69,
        HistoryEnemies = 70,
        HistoryEmpty = 71,
        HistoryTimeCaption = 72,
        HistoryVictory = 73,
        HistoryDefeat = 74,
        HistoryBack = 75,
        OptionsHeader = 76,
        OptTips = 77,
        OptCamera = 78,
        OptShortPush = 79,
        OptSimpleRegist = 80,
        OptAnimeAccel = 81,
        OptAlertSkip = 82,
        OptBGM = 83,
        OptSE = 84,
        OptLanguage = 85,
        OptClearRead = 86,
        OptClearedRead = 87,
        OptClearReadCaption = 88,
        OptExport = 89,
        OptImport = 90,
        OptTransferCaption = 91,
        OptExported = 92,
        OptImported = 93,
        OptTransferFailed = 94,
        OptClose = 95,
        AchievementsHeader = 96,
        AchievementsUnlocked = 97,
        AchievementsLocked = 98,
        AchievementsProgress = 99,
        AchievementsCount = 100,
        CreditsHeader = 101,
        CreditsBody = 102,
        Back = 103,
        WriteFailed = 104,
        MenuHeader = 105,
        GameOverHeader = 106
    };
    // The span is a view and owns nothing, so the slots behind it have to outlive its use.
    static std::span<const TextSlot> Slots();

    // Reads and checks the table in the data folder; a problem is a DataFileError naming the record.
    explicit ScreenText(const std::filesystem::path& dataDir);

    // Hands out a reference, not a copy; copy the text if it must outlast this object.
    const std::string& Get(ID id, Defs::LANGUAGE language) const;
    // Returns a string of the caller's own. The values come as strings, so numbers are converted
    // before the call.
    std::string Format(ID id, Defs::LANGUAGE language, std::initializer_list<std::string> values) const;

private:
    TextTable table;
};

}  // namespace qb::presentation
