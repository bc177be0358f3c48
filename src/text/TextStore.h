#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "text/TextTable.h"

namespace qb {

// The game's text tables, read from the folder "text" of the data folder when the store is made:
// text/GameString.json (interface words and description pieces), text/StringGetter.json (event and
// choice texts), text/JobText.json (job descriptions), text/Tips.json (the tips) and
// text/InstructionBalloon.json (the description balloon's own words). A missing or broken file raises
// one DataFileError listing every problem of every file.
class TextStore {
public:
    static constexpr const char* GAME_STRING_FILE = "text/GameString.json";
    static constexpr const char* STRING_GETTER_FILE = "text/StringGetter.json";
    static constexpr const char* JOB_TEXT_FILE = "text/JobText.json";
    static constexpr const char* TIPS_FILE = "text/Tips.json";
    static constexpr const char* INSTRUCTION_BALLOON_FILE = "text/InstructionBalloon.json";

    explicit TextStore(const std::filesystem::path& dataFolder);

    const TextTable& GameStringTable() const { return gameString; }
    const TextTable& StringGetterTable() const { return stringGetter; }
    const TextTable& JobTextTable() const { return jobText; }
    const TextTable& TipsTable() const { return tips; }
    const TextTable& InstructionBalloonTable() const { return instructionBalloon; }

    // Every text of every table in both languages, as UTF-8, table by table and Japanese before
    // English: what the fonts must be able to draw.
    std::vector<std::string> AllTexts() const;

private:
    struct Loaded;
    explicit TextStore(Loaded loaded);

    TextTable gameString;
    TextTable stringGetter;
    TextTable jobText;
    TextTable tips;
    TextTable instructionBalloon;
};

}  // namespace qb
