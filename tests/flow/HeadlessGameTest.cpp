/*
 * Runs one new game without any display, on host services that live in memory, and checks the
 * state in which the main scene begins. The shipped data is shared by the tests here, while a
 * World holds its own preferences, files, clock and random source around one game. A test makes a
 * World, which boots to the title, then calls NewRun, which stores the choices and goes through
 * the start screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "flow/HeadlessGame.h"
#include "flow/SceneNames.h"
#include "host/null/FixedClock.h"
#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/services/RandomSource.h"
#include "persistence/SaveLoadManager.h"
#include "flow/ShippedGame.h"

namespace qb {
namespace {

// The shipped catalogues and texts, read once for every test here.
struct Shipped {
    const CatalogueStore& catalogues = test::ShippedGame().catalogues;
    const TextStore& texts = testing_texts::ShippedTexts();
    const TextTable& gameOver = test::ShippedGame().gameOver;
};
const Shipped& Data() {
    // Made at the first call and shared from then on.
    static const Shipped shipped;
    return shipped;
}

// Member order matters: game is built from the services declared above it, so it has to come last.
// Boot runs in the constructor's body, when they all exist.
struct World {
    explicit World(uint64_t seed) : random(seed) { game.Boot(); }
    MemoryPreferenceStore preferences;
    MemoryFileSystem files;
    FixedClock clock;
    FixedSystemInfo device;
    MemoryLog log;
    RandomSource random;
    HeadlessGame game{{Data().catalogues, Data().texts, Data().gameOver, preferences, files, clock, device, random, log}};

    void NewRun(Defs::JOB_TYPE job, Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel = 0) {
        // The choices are stored before the jump, so they are there when the start screen and the
        // run are made. A failed ASSERT here only leaves NewRun, so the test checks the scene
        // again.
        preferences.SetInt(Player::KEY_SETTING_JOB, static_cast<int32_t>(job));
        preferences.SetInt(Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(difficulty));
        preferences.SetInt(Player::KEY_SETTING_MANIAC_LEVEL, maniacLevel);
        game.JumpTo(std::string(SceneNames::GAME_START));
        ASSERT_TRUE(game.GameStart()->OnPushStart());
        game.Settle();
    }
};

TEST(HeadlessGameTest, ANewRunStartsInTheMainSceneBeforeTheFirstDoor) {
    World world(1);
    EXPECT_EQ(world.game.CurrentScene(), SceneNames::TITLE);
    world.NewRun(Defs::JOB_TYPE::rogue, Defs::DIFFICULTY_TYPE::hard);
    ASSERT_EQ(world.game.CurrentScene(), SceneNames::MAIN);
    ASSERT_NE(world.game.Main(), nullptr);
    const MainSceneManagers& managers = world.game.Main()->managers;
    EXPECT_EQ(managers.GetGameManager().GetGameState(), GameManager::GameState::move);
    EXPECT_EQ(managers.GetPlayer().GetJob(), Defs::JOB_TYPE::rogue);
    EXPECT_EQ(managers.GetPlayer().GetDifficulty(), Defs::DIFFICULTY_TYPE::hard);
    EXPECT_EQ(managers.GetDungeonManager().DungeonPosition(), 0);
    EXPECT_EQ(managers.GetDungeonManager().GetData().GetDungeonEvents()[0].size(), 2u);
}

}  // namespace
}  // namespace qb
