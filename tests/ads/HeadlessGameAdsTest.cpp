// The headless game asks the advertisements' request side at a continue and at a change of level, so
// the pace holds across both, and the game waits while an ad shows.
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdsWorld.h"
#include "flow/HeadlessGame.h"
#include "flow/SceneNames.h"
#include "flow/ShippedGame.h"
#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryFileSystem.h"
#include "host/services/RandomSource.h"

namespace qb::test {
namespace {

const ShippedGameData& Game() { return ShippedGame(); }

// A normal run in the main scene of a headless game that asks `ads` for its full-screen ads, with a
// continue file written.
struct AdGame {
    explicit AdGame(bool instantAds) {
        ads.videoView.instant = instantAds;
        ads.cardView.instant = instantAds;
        services.ads = &ads.getter;
        game = std::make_unique<HeadlessGame>(services);
        game->Boot();
        ads.preferences.SetInt(Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(Defs::DIFFICULTY_TYPE::normal));
        game->JumpTo(std::string(SceneNames::GAME_START));
        game->GameStart()->OnPushStart();
        game->Settle();
        game->Persistent().GetSaveLoadManager().DoSave(ISaveLoadComponent::SaveDataType::forContinue);
    }
    // The dungeon starts a change of level, as the level's clear does.
    void ChangeLevel() {
        game->Main()->screens.Dungeon().OnChangeLevel(1, [this] { ++levelChanges; }, "Level 2");
        game->Settle();
    }
    size_t AdsShown() const { return ads.videoView.placements.size() + ads.cardView.cards.size(); }

    AdsWorld ads;
    MemoryFileSystem files;
    FixedSystemInfo device;
    RandomSource random{5};
    HeadlessGame::Services services{Game().catalogues, ShippedTextStore(), Game().gameOver, ads.preferences, files,
                                    ads.clock, device, random, ads.log};
    std::unique_ptr<HeadlessGame> game;
    int32_t levelChanges = 0;
};

TEST(HeadlessGameAdsTest, OnAFreshInstallEverySecondContinueOrChangeOfLevelShowsAnAdAndEachGoesOn) {
    AdGame w(true);
    struct Step {
        bool continues;
        size_t videos, cards;
    };
    // The first ad is a video; once the video network has shown one, the house card serves.
    const Step steps[] = {{true, 0, 0}, {true, 1, 0}, {false, 1, 0}, {false, 1, 1}, {true, 1, 1}, {false, 1, 2}};
    int32_t changes = 0;
    for (const Step& step : steps) {
        if (step.continues) {
            w.game->JumpTo(std::string(SceneNames::DUMMY));
            EXPECT_EQ(w.game->CurrentScene(), SceneNames::MAIN);
        } else {
            w.ChangeLevel();
            EXPECT_EQ(w.levelChanges, ++changes) << "the change went on";
        }
        EXPECT_EQ(w.ads.videoView.placements.size(), step.videos);
        EXPECT_EQ(w.ads.cardView.cards.size(), step.cards);
        EXPECT_FALSE(w.game->IsWaitingForAd());
    }
}

TEST(HeadlessGameAdsTest, TheGameWaitsWhileAnAdShowsAndGoesOnOnceItHasClosed) {
    AdGame w(false);
    w.ChangeLevel();  // the first request shows nothing
    EXPECT_EQ(w.levelChanges, 1);

    w.ChangeLevel();
    EXPECT_TRUE(w.game->IsWaitingForAd());
    EXPECT_EQ(w.levelChanges, 1) << "the level waits behind its ad";
    w.game->Settle();
    EXPECT_EQ(w.levelChanges, 1);
    w.ads.videoView.End(ShowResult::Skipped);
    w.game->Settle();
    EXPECT_EQ(w.levelChanges, 2);

    w.game->JumpTo(std::string(SceneNames::DUMMY));  // shows nothing
    EXPECT_EQ(w.game->CurrentScene(), SceneNames::MAIN);
    w.game->JumpTo(std::string(SceneNames::DUMMY));
    EXPECT_EQ(w.game->CurrentScene(), SceneNames::DUMMY) << "the continue waits behind its ad";
    ASSERT_TRUE(w.ads.cardView.IsOpen());
    w.ads.cardView.Close();
    w.game->Settle();
    EXPECT_EQ(w.game->CurrentScene(), SceneNames::MAIN);
    EXPECT_EQ(w.AdsShown(), 2u);
}

}  // namespace
}  // namespace qb::test
