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
        LogWon = 44
    };
    static constexpr const char* FILE_NAME = "text/Play.json";

    static std::span<const TextSlot> Slots();

    // `table` must be the table loaded with Slots().
    PlayText(const TextTable& table, const ILanguageSource& language);

    const std::string& Get(TextID id) const;
    std::string Format(TextID id, std::initializer_list<FormatValue> values) const;
    Defs::LANGUAGE Language() const { return language.CurrentLanguage(); }

private:
    const TextTable& table;
    const ILanguageSource& language;
};

}  // namespace qb::play
