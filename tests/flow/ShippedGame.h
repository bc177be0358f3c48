#pragma once

#include <filesystem>

#include "flow/GameOverText.h"
#include "rules/CatalogueStore.h"
#include "text/ShippedTexts.h"
#include "text/TextTableLoader.h"

namespace qb::test {

// The shipped catalogues and game-over texts a headless game is made with (beside the shipped text
// tables of testing_texts::ShippedTexts), read once for the whole test program.
struct ShippedGameData {
    CatalogueStore catalogues{QB_DATA_DIR};
    TextTable gameOver = TextTableLoader::LoadFile(std::filesystem::path(QB_DATA_DIR) / GameOverText::FILE_NAME,
                                                   GameOverText::FILE_NAME, GameOverText::Slots());
    ShippedGameData() { catalogues.LoadAll(); }
};

inline const ShippedGameData& ShippedGame() {
    static const ShippedGameData shipped;
    return shipped;
}

}  // namespace qb::test
