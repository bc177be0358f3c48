#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "text/ILanguageSource.h"
#include "text/TextSlot.h"
#include "text/TextTable.h"

namespace qb {

// The words of the game-over screen and of the in-run menu: the death record, the retry button, the
// menu's continue or restart button and its confirmation, from text/GameOver.json.
class GameOverText {
public:
    enum class TextID : int32_t {
        DeathPlace = 0,
        DeathPoison = 1,
        DeathMark = 2,
        DeathAttack = 3,
        RetryNormal = 4,
        RetryOther = 5,
        MenuRestartNormal = 6,
        MenuRestartOther = 7,
        ConfirmContinue = 8,
        ConfirmRestart = 9,
        ConfirmYesNormal = 10,
        ConfirmYesOther = 11,
        ConfirmNo = 12,
    };
    static constexpr const char* FILE_NAME = "text/GameOver.json";

    static std::span<const TextSlot> Slots();

    // `table` must be the table loaded with Slots().
    GameOverText(const TextTable& table, const ILanguageSource& language);

    const std::string& Get(TextID id) const;
    std::string Format(TextID id, std::initializer_list<FormatValue> values) const;

private:
    const TextTable& table;
    const ILanguageSource& language;
};

}  // namespace qb
