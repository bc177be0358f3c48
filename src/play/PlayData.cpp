/*
 * Loads the catalogues first and then the text tables, in the order the members are declared,
 * since several tables read from a folder an earlier member has settled.
 */
#include "play/PlayData.h"

#include "flow/GameOverText.h"
#include "play/PlayText.h"
#include "text/TextTableLoader.h"

namespace qb::play {

namespace {

std::filesystem::path EffectFolderFor(const std::filesystem::path& dataFolder) {
    return std::filesystem::exists(dataFolder / EffectTextTable::FILE_NAME) ? dataFolder
                                                                            : std::filesystem::path(QB_DEFAULT_DATA_DIR);
}

// Hands the store back so that the check can run inside an initializer; with Check::later nothing
// is loaded here.
const CatalogueStore& Loaded(const CatalogueStore& store, PlayData::Check check) {
    if (check == PlayData::Check::now) store.LoadAll();
    return store;
}

}  // namespace

std::filesystem::path PlayData::TextFolderFor(const std::filesystem::path& dataFolder) {
    return std::filesystem::exists(dataFolder / TextStore::GAME_STRING_FILE) ? dataFolder
                                                                             : std::filesystem::path(QB_DEFAULT_DATA_DIR);
}

// The comma operator runs the check before the text folder is chosen, so a broken catalogue throws
// before any text is read. textFolder must stay declared after catalogues and before the tables
// built from it.
PlayData::PlayData(const std::filesystem::path& dataFolder, Check check)
    : catalogues(dataFolder),
      textFolder((Loaded(catalogues, check), TextFolderFor(dataFolder))),
      texts(textFolder),
      effectTexts(EffectTextTable::LoadFile(EffectFolderFor(dataFolder))),
      gameOverTable(TextTableLoader::LoadFile(textFolder / GameOverText::FILE_NAME, GameOverText::FILE_NAME,
                                              GameOverText::Slots())),
      playTable(TextTableLoader::LoadFile(textFolder / PlayText::FILE_NAME, PlayText::FILE_NAME, PlayText::Slots())),
      achievementIds(std::filesystem::exists(dataFolder / AchievementIdentifiers::FILE_NAME)
                         ? AchievementIdentifiers::LoadFile(dataFolder)
                         : AchievementIdentifiers()) {}

}  // namespace qb::play
