#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "rules/Defs.h"
#include "text/TextTable.h"

namespace qb::presentation {

// The main scene's own fixed words (data/text/MainScreen.json), which are no rule's: the information
// window's close button and its HP, ATK and DEF labels, the balloon's back label, the captions, symbols and layout names of the
// resistance panel, the remarks of the enemy information window's attack rows, the word before the
// enemy's announced attack, the player's ATK while they cannot act and the mark of a raised enemy rank.
// Which element, ailment or value shows which text is the code's; the file holds only the words.
class MainScreenTexts {
public:
    static constexpr const char* FILE_NAME = "text/MainScreen.json";
    enum class TextID : int32_t {
        InfoClose = 0, BalloonBack,
        RegistFire, RegistIce, RegistThunder, RegistCurse, RegistSilence, RegistParalyze, RegistPoison, RegistDarkness,
        RemarkFire, RemarkIce, RemarkThunder, RemarkCurse, RemarkPoison, RemarkDarkness, RemarkParalyze, RemarkSilence,
        RemarkDeath, RemarkTopple, RemarkPenetration, RemarkBuff, RemarkDebuff, RemarkHeal,
        EnemyNext, RegistSymbolWeak, RegistSymbolNone, RegistSymbolOne, RegistSymbolStrong, RegistLayoutA, RegistLayoutB,
        PlayerCannotAct, EnemyRankAbove, InfoHP, InfoAtk, InfoDef
    };
    static std::span<const TextSlot> Slots();

    // Reads and checks the table of a text folder; a missing or broken file throws DataFileError
    // naming the file, the record and the field.
    explicit MainScreenTexts(const std::filesystem::path& textFolder);
    const std::string& Get(TextID id, Defs::LANGUAGE language) const { return table.Get(static_cast<int32_t>(id), language); }

    // The table of a text folder, read once per process.
    static const MainScreenTexts& For(const std::filesystem::path& textFolder);

private:
    TextTable table;
};

}  // namespace qb::presentation
