// The continue scene of the headless game asks the advertisements' request side, so the pace holds
// across real continues.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "flow/HeadlessGame.h"
#include "flow/SceneNames.h"
#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryFileSystem.h"
#include "host/services/RandomSource.h"
#include "text/TextTableLoader.h"

namespace qb::test {
namespace {

// The store is constructed empty-handed by its initialiser and filled in the constructor body, so
// whoever receives a ShippedGame finds its catalogues already loaded and its game-over table
// already read from the data directory.
struct ShippedGame {
    CatalogueStore catalogues{QB_DATA_DIR};
    TextTable gameOver = TextTableLoader::LoadFile(std::filesystem::path(QB_DATA_DIR) / GameOverText::FILE_NAME,
                                                   GameOverText::FILE_NAME, GameOverText::Slots());
    ShippedGame() { catalogues.LoadAll(); }
};
// The static is built on the first call and lives until the program ends, so the data files are
// read once and the references handed to the game's services stay valid.
const ShippedGame& Game() {
    static const ShippedGame shipped;
    return shipped;
}

TEST(ContinueAdsTest, OnAFreshInstallTheSecondAndFourthContinueShowAnAdAndEveryContinueGoesOn) {
    AdsWorld ads;
    // Both views end their ad as soon as it shows; a held ad would leave the continue waiting
    // behind it and the jump below would not reach the main scene.
    ads.videoView.instant = true;
    ads.cardView.instant = true;
    MemoryFileSystem files;
    FixedSystemInfo device;
    RandomSource random(5);
    HeadlessGame::Services services{Game().catalogues, ShippedTextStore(), Game().gameOver, ads.preferences, files,
                                    ads.clock, device, random, ads.log};
    services.ads = &ads.getter;
    HeadlessGame game(services);
    game.Boot();
    ads.preferences.SetInt(Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(Defs::DIFFICULTY_TYPE::normal));
    game.JumpTo(std::string(SceneNames::GAME_START));
    ASSERT_TRUE(game.GameStart()->OnPushStart());
    game.Settle();
    game.Persistent().GetSaveLoadManager().DoSave(ISaveLoadComponent::SaveDataType::forContinue);

    struct Shown {
        size_t videos, cards;
    };
    // Running totals after each continue, not amounts per step. Continues 1 and 3 add nothing,
    // continue 2 adds the video and continue 4 adds a card.
    const Shown expected[] = {{0, 0}, {1, 0}, {1, 0}, {1, 1}};
    for (const Shown& after : expected) {
        game.JumpTo(std::string(SceneNames::DUMMY));
        EXPECT_EQ(game.CurrentScene(), SceneNames::MAIN);
        EXPECT_EQ(ads.videoView.placements.size(), after.videos);
        EXPECT_EQ(ads.cardView.cards.size(), after.cards);
    }
}

}  // namespace
}  // namespace qb::test
