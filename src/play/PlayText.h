/*
 * Gives typed access to the play texts: a caller names a text by enumerator, and the class looks
 * it up in a TextTable under the current language of an ILanguageSource. Both are held by const
 * reference, so they can be shared with other users. The order of use is to load a table with
 * Slots(), construct the class with it, then call Get for a fixed text or Format for one that
 * takes values. PlayTextDriver gets its questions, refusals and headings this way.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "text/ILanguageSource.h"
#include "text/PlaceholderFormat.h"
#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb::play {

// The words of headless play: the labels of the actions and the lines of the play log, from
// text/Play.json, in the language of the moment.
class PlayText {
public:
    // The numbers are the identifiers handed to the table, so an enumerator and its row must
    // agree. They are written out so that inserting an enumerator does not silently shift those
    // after it.
    enum class TextID : int32_t {
        DoorLeft = 0,
        DoorRight = 1,
        RoomEnemy = 2,
        RoomShop = 3,
        RoomTreasure = 4,
        Fight = 5,
        UseSkill = 6,
        UseItem = 7,
        Take = 8,
        Skip = 9,
        Buy = 10,
        SellMode = 11,
        SellSlot = 12,
        Leave = 13,
        StopPicking = 14,
        Replace = 15,
        Exchange = 16,
        RecoverSkill = 17,
        MenuTitle = 18,
        GameOverTitle = 19,
        TitleLoad = 20,
        TitleHistory = 21,
        HistoryBack = 22,
        EndingReturn = 23,
        EndingStats = 24,
        StatReturn = 25,
        You = 26,
        LogDamage = 27,
        LogHeal = 28,
        LogHPMax = 29,
        LogAtk = 30,
        LogDef = 31,
        LogEffectAdded = 32,
        LogEffectEnded = 33,
        LogFloat = 34,
        LogEnemyAppears = 35,
        LogEnemyDefeated = 36,
        LogPlayerDied = 37,
        LogLevel = 38,
        LogMoneyGain = 39,
        LogMoneyLoss = 40,
        LogObtained = 41,
        LogLost = 42,
        LogTip = 43,
        LogWon = 44,
        LogHit = 45,
        LogHitBy = 46,
        LogHealBy = 47,
        LogHPMaxWithHP = 48,
        LogEffectOneTurn = 49,
        LogEffectTurns = 50,
        LogMoneyPaid = 51,
        LogUsed = 52,
        LogSold = 53,
        LogGaveUp = 54,
        LogBoss = 55,
        CausePoison = 56,
        CauseRegeneration = 57,
        CauseDrain = 58,
        CauseItem = 59,
        CauseRelic = 60,
        CauseEvent = 61,
        CauseDeath = 62,
        NoticeWrite = 63,
        TitleNew = 64,
        TitleContinue = 65,
        TitleOptions = 66,
        ViewRun = 67,
        ViewPlace = 68,
        ViewEquip = 69,
        ViewItems = 70,
        ViewSkills = 71,
        ViewRelics = 72,
        ViewEffects = 73,
        ViewEffect = 74,
        ViewEmpty = 75,
        ViewSpent = 76,
        ViewUses = 77,
        ViewGrowth = 78,
        ViewResist = 79,
        ViewFire = 80,
        ViewIce = 81,
        ViewThunder = 82,
        ViewCurse = 83,
        ViewEnemy = 84,
        ViewNext = 85,
        ViewNextNone = 86,
        ViewPreview = 87,
        ViewLethal = 88,
        ViewCannotAct = 89,
        ViewAhead = 90,
        ViewUnavailable = 91,
        ViewReward = 92,
        ViewQueued = 93,
        ViewGoods = 94,
        ViewSold = 95,
        ViewPrice = 96,
        ViewBoss = 97,
        ViewActions = 98,
        ViewHistory = 99,
        ViewHistoryRun = 100,
        ViewHistoryNone = 101,
        ViewTotals = 102,
        ViewWon = 103,
        ViewLost = 104,
        ViewOptions = 105,
        ViewOption = 106,
        // AskLeave is put before the action menu:title is sent, AskOverwrite before a new game
        // while a saved run exists.
        AskLeave = 107,
        AskOverwrite = 108,
        // The reply when such a question gets anything but a lone y or Y; the held request is then
        // not sent.
        Kept = 109,
        Help = 110,
        // Values go to these texts by position, so a caller must keep their order: ErrRange gets
        // the key, the lowest, the highest and the typed word, while ErrLevel gets the typed word
        // and then the maximum.
        ErrUnknownKey = 111,
        ErrUnknownWord = 112,
        ErrNewNeeds = 113,
        ErrJob = 114,
        ErrDifficulty = 115,
        ErrLevel = 116,
        ErrTooMany = 117,
        ErrSetNeeds = 118,
        ErrOption = 119,
        ErrRange = 120,
        ErrLanguage = 121,
        ErrJson = 122,
        ErrRefused = 123,
        AreaTitle = 124,
        AreaMove = 125,
        AreaBattle = 126,
        AreaReward = 127,
        AreaShop = 128,
        AreaEvent = 129,
        AreaGameOver = 130,
        AreaEnding = 131,
        AreaStats = 132,
        AreaHistory = 133,
        AreaPicking = 134,
        AreaOther = 135,
        ViewJobs = 136,
        ViewStats = 137,
        ViewYourResist = 138,
        ViewTheEnemy = 139,
        AreaSelling = 140,
        // This and ErrNoContinue take no values: the driver looks for the save itself before it
        // sends load or continue.
        ErrNoSave = 141,
        ErrNoContinue = 142,
        SettingJob = 143,
        SettingDifficulty = 144,
        SettingDecide = 145,
        SettingCancel = 146,
        GameStartStart = 147,
        HistoryEnding = 148
    };
    static constexpr const char* FILE_NAME = "text/Play.json";

    static std::span<const TextSlot> Slots();

    // `table` must be the table loaded with Slots().
    PlayText(const TextTable& table, const ILanguageSource& language);

    // The reference comes from the table's own lookup, so use it only while the table lives.
    const std::string& Get(TextID id) const;
    // Builds a new string for each call, since the values differ from call to call.
    std::string Format(TextID id, std::initializer_list<FormatValue> values) const;
    // Not cached: two calls can differ if the source changes its language in between.
    Defs::LANGUAGE Language() const { return language.CurrentLanguage(); }
    const ILanguageSource& LanguageSource() const { return language; }

private:
    // Not owned: the table and the language source must both outlive this object.
    const TextTable& table;
    const ILanguageSource& language;
};

}  // namespace qb::play
