/*
 * Binds the TextID values to rows of a text table and looks them up in the language current at
 * each call, so a language switch shows at the next lookup. The cast from TextID to slot number is
 * meaningful only for a table made with these slots, which the constructor checks.
 */
#include "flow/GameOverText.h"

#include <stdexcept>

namespace qb {

namespace {

using ID = GameOverText::TextID;

// The number after each name is how many values Format is given: DeathPlace takes 3 (place, level,
// position), DeathAttack 2.
constexpr TextSlot GAME_OVER_SLOTS[] = {
    {static_cast<int32_t>(ID::DeathPlace), "DeathPlace", 3, false},
    {static_cast<int32_t>(ID::DeathPoison), "DeathPoison", 1, false},
    {static_cast<int32_t>(ID::DeathMark), "DeathMark", 1, false},
    {static_cast<int32_t>(ID::DeathAttack), "DeathAttack", 2, false},
    {static_cast<int32_t>(ID::RetryNormal), "RetryNormal", 0, false},
    {static_cast<int32_t>(ID::RetryOther), "RetryOther", 0, false},
    {static_cast<int32_t>(ID::MenuRestartNormal), "MenuRestartNormal", 0, false},
    {static_cast<int32_t>(ID::MenuRestartOther), "MenuRestartOther", 0, false},
    {static_cast<int32_t>(ID::ConfirmContinue), "ConfirmContinue", 0, false},
    {static_cast<int32_t>(ID::ConfirmRestart), "ConfirmRestart", 0, false},
    {static_cast<int32_t>(ID::ConfirmYesNormal), "ConfirmYesNormal", 0, false},
    {static_cast<int32_t>(ID::ConfirmYesOther), "ConfirmYesOther", 0, false},
    {static_cast<int32_t>(ID::ConfirmNo), "ConfirmNo", 0, false},
};
// A row out of TextID order stops the build.
static_assert(SlotsInIdentifierOrder(GAME_OVER_SLOTS));

}  // namespace

std::span<const TextSlot> GameOverText::Slots() { return GAME_OVER_SLOTS; }

GameOverText::GameOverText(const TextTable& texts, const ILanguageSource& languageSource)
    : table(texts), language(languageSource) {
    // Compares the address of the slot array, not its contents, so a table over an equal copy is
    // refused too.
    if (table.Slots().data() != Slots().data())
        throw std::logic_error("GameOverText needs the game-over text table, given " + table.FileName());
}

const std::string& GameOverText::Get(TextID id) const {
    return table.Get(static_cast<int32_t>(id), language.CurrentLanguage());
}

// The span only views the caller's list, which lives until the call ends.
std::string GameOverText::Format(TextID id, std::initializer_list<FormatValue> values) const {
    return table.Format(static_cast<int32_t>(id), language.CurrentLanguage(),
                        std::span<const FormatValue>(values.begin(), values.size()));
}

}  // namespace qb
