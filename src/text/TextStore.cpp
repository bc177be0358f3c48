/*
 * Loads the five text tables and keeps them for the store's lifetime. The public constructor runs
 * a lambda that reads each file, gathers the problems of all of them and throws once at the end;
 * otherwise it passes the finished tables to the private constructor, which moves them into the
 * members. The slot lists used here are the ones that JobText and StringGetter compare by address,
 * so the tables fit them.
 */
#include "text/TextStore.h"

#include <optional>

#include "rules/DataFileError.h"
#include "text/GameString.h"
#include "text/InstructionBalloonManager.h"
#include "text/JobText.h"
#include "text/StringGetter.h"
#include "text/TextTableLoader.h"
#include "text/TipsManager.h"

namespace qb {

// Carries the tables from one constructor to the other: a TextTable has no default constructor, so
// the members cannot start blank and be filled later.
struct TextStore::Loaded {
    TextTable gameString;
    TextTable stringGetter;
    TextTable jobText;
    TextTable tips;
    TextTable instructionBalloon;
};

namespace {

// Loads one table, or adds its problems to the list so that every file is reported in one go.
std::optional<TextTable> LoadInto(std::vector<std::string>& problems, const std::filesystem::path& dataFolder,
                                  const std::string& fileName, std::span<const TextSlot> slots) {
    try {
        return TextTableLoader::LoadFile(dataFolder / fileName, fileName, slots);
    } catch (const DataFileError& e) {
        // Only data file errors are collected; any other exception ends the loading at once.
        problems.insert(problems.end(), e.Problems().begin(), e.Problems().end());
        return std::nullopt;
    }
}

}  // namespace

TextStore::TextStore(const std::filesystem::path& dataFolder)
    : TextStore([&dataFolder] {
          std::vector<std::string> problems;
          auto game = LoadInto(problems, dataFolder, GAME_STRING_FILE, GameString::Slots());
          auto events = LoadInto(problems, dataFolder, STRING_GETTER_FILE, StringGetter::Slots());
          auto jobs = LoadInto(problems, dataFolder, JOB_TEXT_FILE, JobText::Slots());
          auto tipsTexts = LoadInto(problems, dataFolder, TIPS_FILE, TipsManager::Slots());
          auto balloon = LoadInto(problems, dataFolder, INSTRUCTION_BALLOON_FILE, InstructionBalloonManager::Slots());
          // Must come before the dereferences below: a table is absent only after its problems
          // were added, so an empty list means all five are there.
          if (!problems.empty()) throw DataFileError(problems);
          return Loaded{std::move(*game), std::move(*events), std::move(*jobs), std::move(*tipsTexts),
                        std::move(*balloon)};
      }()) {}

TextStore::TextStore(Loaded loaded)
    : gameString(std::move(loaded.gameString)),
      stringGetter(std::move(loaded.stringGetter)),
      jobText(std::move(loaded.jobText)),
      tips(std::move(loaded.tips)),
      instructionBalloon(std::move(loaded.instructionBalloon)) {}

std::vector<std::string> TextStore::AllTexts() const {
    std::vector<std::string> all;
    // This list fixes the order of the result; repeated texts are kept.
    for (const TextTable* table : {&gameString, &stringGetter, &jobText, &tips, &instructionBalloon}) {
        for (const TextPair& pair : table->Texts()) {
            all.push_back(pair.jp);
            all.push_back(pair.en);
        }
    }
    return all;
}

}  // namespace qb
