#pragma once

#include <filesystem>

#include "battle/EffectTextTable.h"
#include "persistence/AchievementIdentifiers.h"
#include "rules/CatalogueStore.h"
#include "text/TextStore.h"
#include "text/TextTable.h"

namespace qb::play {

// What every headless session reads and never changes: the catalogues (all loaded and checked), the
// game's texts, the effect names, and the tables of the game-over screen and of headless play. Loaded
// once and shared by every session, also across threads.
class PlayData {
public:
    // When the catalogues are loaded and checked: at once (the constructor throws for a broken one), or
    // when CheckCatalogues is called (a program that draws its first screen first). Until then a
    // catalogue is loaded when it is first fetched, so the data is for one thread until the check.
    enum class Check { now, later };

    // The catalogues of `dataFolder`; the texts from it too when it has them, else the shipped ones
    // (a test fixture folder carries catalogues only). Throws DataFileError listing every problem.
    explicit PlayData(const std::filesystem::path& dataFolder, Check check = Check::now);

    // Loads every catalogue not yet loaded and checks the links between them; throws DataFileError
    // listing every problem of every file (the same message the constructor gives with Check::now).
    void CheckCatalogues() const { catalogues.LoadAll(); }

    const CatalogueStore& Catalogues() const { return catalogues; }
    const TextStore& Texts() const { return texts; }

    // The folder of the interface texts for a data folder: its own, or the shipped ones when it has
    // none (a test fixture folder carries catalogues only).
    static std::filesystem::path TextFolderFor(const std::filesystem::path& dataFolder);
    const EffectTextTable& EffectTexts() const { return effectTexts; }
    const TextTable& GameOverTable() const { return gameOverTable; }
    const TextTable& PlayTable() const { return playTable; }
    // The folder the interface texts were read from (screens read their own tables there).
    const std::filesystem::path& TextFolder() const { return textFolder; }
    // The game-services identifiers of the achievements: the data folder's achievements.json, or the
    // game's own when the folder has none (a test fixture folder).
    const AchievementIdentifiers& AchievementIds() const { return achievementIds; }

private:
    CatalogueStore catalogues;
    std::filesystem::path textFolder;
    TextStore texts;
    EffectTextTable effectTexts;
    TextTable gameOverTable;
    TextTable playTable;
    AchievementIdentifiers achievementIds;
};

}  // namespace qb::play
