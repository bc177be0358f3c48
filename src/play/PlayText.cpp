/*
 * Holds the slot table of the play texts and answers lookups by enumerator. Slots() hands the
 * table out so that a TextTable can be loaded with it, and the constructor accepts only a
 * TextTable that stands on this same array. After that, Get and Format turn the enumerator into
 * its number and pass it on with the language of that moment, so no language is stored here.
 */
#include "play/PlayText.h"

#include <stdexcept>

namespace qb::play {

namespace {

using ID = PlayText::TextID;

// A row begins with the number cast from its enumerator, so renumbering TextID changes the numbers
// here too, but not the order of the rows. A row belongs at the place its number gives it: UseItem
// (7) stands between UseSkill (6) and Take (8).
constexpr TextSlot PLAY_TEXT_SLOTS[] = {
    {static_cast<int32_t>(ID::DoorLeft), "DoorLeft", 1, false},
    {static_cast<int32_t>(ID::DoorRight), "DoorRight", 1, false},
    {static_cast<int32_t>(ID::RoomEnemy), "RoomEnemy", 5, false},
    {static_cast<int32_t>(ID::RoomShop), "RoomShop", 0, false},
    {static_cast<int32_t>(ID::RoomTreasure), "RoomTreasure", 0, false},
    {static_cast<int32_t>(ID::Fight), "Fight", 0, false},
    {static_cast<int32_t>(ID::UseSkill), "UseSkill", 3, false},
    {static_cast<int32_t>(ID::UseItem), "UseItem", 1, false},
    {static_cast<int32_t>(ID::Take), "Take", 1, false},
    {static_cast<int32_t>(ID::Skip), "Skip", 0, false},
    {static_cast<int32_t>(ID::Buy), "Buy", 2, false},
    {static_cast<int32_t>(ID::SellMode), "SellMode", 0, false},
    {static_cast<int32_t>(ID::SellSlot), "SellSlot", 2, false},
    {static_cast<int32_t>(ID::Leave), "Leave", 0, false},
    {static_cast<int32_t>(ID::StopPicking), "StopPicking", 0, false},
    {static_cast<int32_t>(ID::Replace), "Replace", 1, false},
    {static_cast<int32_t>(ID::Exchange), "Exchange", 1, false},
    {static_cast<int32_t>(ID::RecoverSkill), "RecoverSkill", 1, false},
    {static_cast<int32_t>(ID::MenuTitle), "MenuTitle", 0, false},
    {static_cast<int32_t>(ID::GameOverTitle), "GameOverTitle", 0, false},
    {static_cast<int32_t>(ID::TitleLoad), "TitleLoad", 0, false},
    {static_cast<int32_t>(ID::TitleHistory), "TitleHistory", 0, false},
    {static_cast<int32_t>(ID::HistoryBack), "HistoryBack", 0, false},
    {static_cast<int32_t>(ID::EndingReturn), "EndingReturn", 0, false},
    {static_cast<int32_t>(ID::EndingStats), "EndingStats", 0, false},
    {static_cast<int32_t>(ID::StatReturn), "StatReturn", 0, false},
    {static_cast<int32_t>(ID::You), "You", 0, false},
    {static_cast<int32_t>(ID::LogDamage), "LogDamage", 2, false},
    {static_cast<int32_t>(ID::LogHeal), "LogHeal", 2, false},
    {static_cast<int32_t>(ID::LogHPMax), "LogHPMax", 3, false},
    {static_cast<int32_t>(ID::LogAtk), "LogAtk", 3, false},
    {static_cast<int32_t>(ID::LogDef), "LogDef", 3, false},
    {static_cast<int32_t>(ID::LogEffectAdded), "LogEffectAdded", 4, false},
    {static_cast<int32_t>(ID::LogEffectEnded), "LogEffectEnded", 2, false},
    {static_cast<int32_t>(ID::LogFloat), "LogFloat", 2, false},
    {static_cast<int32_t>(ID::LogEnemyAppears), "LogEnemyAppears", 1, false},
    {static_cast<int32_t>(ID::LogEnemyDefeated), "LogEnemyDefeated", 1, false},
    {static_cast<int32_t>(ID::LogPlayerDied), "LogPlayerDied", 0, false},
    {static_cast<int32_t>(ID::LogLevel), "LogLevel", 2, false},
    {static_cast<int32_t>(ID::LogMoneyGain), "LogMoneyGain", 1, false},
    {static_cast<int32_t>(ID::LogMoneyLoss), "LogMoneyLoss", 1, false},
    {static_cast<int32_t>(ID::LogObtained), "LogObtained", 1, false},
    {static_cast<int32_t>(ID::LogLost), "LogLost", 1, false},
    {static_cast<int32_t>(ID::LogTip), "LogTip", 1, false},
    {static_cast<int32_t>(ID::LogWon), "LogWon", 0, false},
};
// Checked while compiling, so a row out of identifier order stops the build instead of surfacing
// at run time.
static_assert(SlotsInIdentifierOrder(PLAY_TEXT_SLOTS));

}  // namespace

// The span views an array with static storage: it stays valid for the whole program, and its
// data() is the same address on each call, which the constructor's check relies on.
std::span<const TextSlot> PlayText::Slots() { return PLAY_TEXT_SLOTS; }

PlayText::PlayText(const TextTable& texts, const ILanguageSource& languageSource) : table(texts), language(languageSource) {
    // Compares the addresses of the arrays, not their contents, so a table with equal rows from
    // another array is refused too. The numbers of TextID have a meaning only against these rows,
    // hence the check before the first lookup.
    if (table.Slots().data() != Slots().data())
        throw std::logic_error("PlayText needs the play text table, given " + table.FileName());
}

// Asks for the language on each call, so a change of language shows from the next lookup on.
const std::string& PlayText::Get(TextID id) const { return table.Get(static_cast<int32_t>(id), language.CurrentLanguage()); }

std::string PlayText::Format(TextID id, std::initializer_list<FormatValue> values) const {
    // The span owns nothing: it views the caller's list, which lives until this call has returned.
    return table.Format(static_cast<int32_t>(id), language.CurrentLanguage(),
                        std::span<const FormatValue>(values.begin(), values.size()));
}

}  // namespace qb::play
