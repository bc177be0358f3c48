/*
 * Runs the developers' commands against a complete headless game built on the shipped data. Each
 * test makes its own world, which boots the game, starts a run and then lays the commands over the
 * managers of the main scene. Tests that need an enemy search the seeds for a run whose first row
 * has a monster. The results are read back from the game's own objects, so the checks cover what
 * the commands do to the run and not only what they return.
 */
#include "flow/DebugCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "dungeon/DungeonEventEnemy.h"
#include "flow/HeadlessGame.h"
#include "flow/SceneNames.h"
#include "host/null/FixedClock.h"
#include "host/null/FixedSystemInfo.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/services/RandomSource.h"
#include "rules/InputWrongException.h"
#include "flow/ShippedGame.h"

namespace qb {
namespace {

// The shipped catalogues and texts, read once for every test here.
struct Shipped {
    // Only references are kept, so the stores behind them have to outlive every world built from
    // them.
    const CatalogueStore& catalogues = test::ShippedGame().catalogues;
    const TextStore& texts = testing_texts::ShippedTexts();
    const TextTable& gameOver = test::ShippedGame().gameOver;
};
const Shipped& Data() {
    static const Shipped shipped;
    return shipped;
}

// A normal run of a warrior before its first door, with the developers' commands over it.
struct DebugWorld {
    explicit DebugWorld(uint64_t seed = 7) : random(seed) {
        game.Boot();
        // Job and difficulty have to be in the preferences before the start button is pushed,
        // because the new run takes them from there.
        preferences.SetInt(Player::KEY_SETTING_JOB, static_cast<int32_t>(Defs::JOB_TYPE::warrior));
        preferences.SetInt(Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(Defs::DIFFICULTY_TYPE::normal));
        game.JumpTo(std::string(SceneNames::GAME_START));
        game.GameStart()->OnPushStart();
        // Managers() goes through game.Main(), so the commands can be made only after the game has
        // settled in the main scene.
        game.Settle();
        commands = std::make_unique<DebugCommands>(Managers(), game.Persistent().GetSaveLoadManager(), preferences);
    }
    MainSceneManagers& Managers() { return game.Main()->managers; }
    // Through the first door with a monster behind it, if the first row has one.
    bool IntoBattle() {
        const auto& doors = Managers().GetDungeonManager().GetData().GetDungeonEvents()[0];
        for (size_t i = 0; i < doors.size(); ++i) {
            if (!dynamic_cast<DungeonEventEnemy*>(doors[i].get())) continue;
            // The first row has two doors: index 0 is the left one and index 1 the right one. The
            // loop returns straight after the choice, so the row is not read again once the run
            // has moved on.
            Managers().ChooseDoor(i == 0 ? DungeonMoveType::left : DungeonMoveType::right);
            game.Settle();
            return commands->HasEnemy();
        }
        return false;
    }

    // The order of these members matters. The game is built from the ones above it, so they must
    // exist before it and outlive it. The commands work on managers inside the game and therefore
    // come last, to be destroyed first.
    MemoryPreferenceStore preferences;
    MemoryFileSystem files;
    FixedClock clock;
    FixedSystemInfo device;
    MemoryLog log;
    RandomSource random;
    HeadlessGame game{{Data().catalogues, Data().texts, Data().gameOver, preferences, files, clock, device, random, log}};
    std::unique_ptr<DebugCommands> commands;
};

// The first seed whose first row has a monster.
std::unique_ptr<DebugWorld> InBattle() {
    // Seeds 1 to 63 are tried, each with a fresh world. If none leads to a fight the result is
    // null, which the callers catch with ASSERT_NE before using it.
    for (uint64_t seed = 1; seed < 64; ++seed) {
        auto world = std::make_unique<DebugWorld>(seed);
        if (world->IntoBattle()) return world;
    }
    return nullptr;
}

TEST(DebugCommandsTest, TheEnemysNumbersAreSetAndItsPreviewsMadeAnew) {
    auto w = InBattle();
    ASSERT_NE(w, nullptr);
    const Enemy& enemy = *w->Managers().GetBattleManager().GetEnemy();
    const int32_t hpMax = enemy.GetHPMax();
    // The enemy is edited in place, so the reference taken above shows the new numbers.
    w->commands->SetEnemyStatus(hpMax + 50, 9, 250);
    EXPECT_EQ(enemy.GetHP(), hpMax + 50);
    EXPECT_EQ(enemy.GetHPMax(), hpMax + 50) << "the maximum grows to the HP set";
    EXPECT_EQ(enemy.GetBasicAtk(), 9);
    EXPECT_EQ(enemy.GetBasicDef(), 250);
    const auto& previews = w->Managers().GetBattleManager().GetDamagesPlayerToEnemy();
    ASSERT_TRUE(previews.count(0));
    EXPECT_LE(previews.at(0).damageAmount, 1) << "the fight's preview reads the new defence";

    // Values below the range are raised to its lower end: HP 0 becomes 1, while attack -3 and
    // defence -1 become 0.
    w->commands->SetEnemyStatus(0, -3, -1);
    EXPECT_EQ(enemy.GetHP(), 1) << "an edit never kills; the fight does";
    EXPECT_EQ(enemy.GetBasicAtk(), 0);
    EXPECT_EQ(enemy.GetBasicDef(), 0);
}

TEST(DebugCommandsTest, TheNextAttackIsAnySlotOfThePatternAndNothingElse) {
    auto w = InBattle();
    ASSERT_NE(w, nullptr);
    Enemy& enemy = *w->Managers().GetBattleManager().GetEnemy();
    const auto slots = static_cast<int32_t>(enemy.GetEnemyAttackData().size());
    const int32_t last = slots - 1;
    // Valid slots run from 0 to slots - 1. With three slots, 2 is accepted while 3 and -1 throw,
    // and a refused call leaves the earlier choice in place.
    w->commands->SetEnemyNextAttack(last);
    EXPECT_EQ(enemy.GetNextAttackID(), last);
    // Comparing addresses shows that the attack is the pattern's own entry and not merely an equal
    // one.
    EXPECT_EQ(&enemy.NextAttack(), &enemy.GetEnemyAttackData()[static_cast<size_t>(last)].GetAttack());
    EXPECT_THROW(w->commands->SetEnemyNextAttack(slots), InputWrongException);
    EXPECT_THROW(w->commands->SetEnemyNextAttack(-1), InputWrongException);
    EXPECT_EQ(enemy.GetNextAttackID(), last);
}

TEST(DebugCommandsTest, ObjectsAreGivenUntilTheirSlotsAreFull) {
    DebugWorld w;
    Player& player = w.Managers().GetPlayer();
    const size_t relics = player.GetCharacterRelics().size();
    EXPECT_TRUE(w.commands->Give(DebugCommands::ObjectKind::relic, 1));
    EXPECT_EQ(player.GetCharacterRelics().size(), relics + 1);
    // The counter bounds the loop: if Give never reported full slots, the assertion would stop the
    // test at the tenth piece.
    int32_t given = 0;
    while (w.commands->Give(DebugCommands::ObjectKind::equip, 1)) ASSERT_LT(++given, 10);
    EXPECT_TRUE(w.Managers().GetPlayerObjManager().IsMaxEquip());
    // Full equipment slots do not stop the other kinds from being given.
    EXPECT_TRUE(w.commands->Give(DebugCommands::ObjectKind::item, 1));
    EXPECT_TRUE(w.commands->Give(DebugCommands::ObjectKind::skill, 0));
    // An index outside the catalogue throws, unlike full slots, which only make Give return false.
    EXPECT_THROW(w.commands->Give(DebugCommands::ObjectKind::item, 100000), InputWrongException);
}

TEST(DebugCommandsTest, HPAndMoneyKeepTheirBoundsAndMoneyIsReported) {
    DebugWorld w;
    Player& player = w.Managers().GetPlayer();
    w.commands->SetPlayerHP(1);
    EXPECT_EQ(player.GetHP(), 1);
    w.commands->SetPlayerHP(player.GetHPMax() + 100);
    EXPECT_EQ(player.GetHP(), player.GetHPMax());
    w.commands->SetMoney(1234);
    EXPECT_EQ(player.GetMoney(), 1234);
    w.commands->SetMoney(-5);
    EXPECT_EQ(player.GetMoney(), 0);
}

TEST(DebugCommandsTest, AJumpPutsTheAdventurerBeforeFreshDoorsAndRefusesPlacesOutsideTheDungeon) {
    DebugWorld w;
    DungeonManager& dungeon = w.Managers().GetDungeonManager();
    ASSERT_TRUE(w.commands->JumpTo(1, 3));
    EXPECT_EQ(dungeon.DungeonLevel(), 1);
    EXPECT_EQ(dungeon.DungeonPosition(), 3);
    const auto& rows = dungeon.GetData().GetDungeonEvents();
    // Each row ahead is one door wider than the one before: 2, 3, then 4.
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[1].size(), 3u);
    EXPECT_EQ(rows[2].size(), 4u);
    EXPECT_THROW(w.commands->JumpTo(9, 0), InputWrongException);
    EXPECT_THROW(w.commands->JumpTo(0, -1), InputWrongException);
    // Both refused jumps must leave the run where the last good one put it.
    EXPECT_EQ(dungeon.DungeonLevel(), 1);
    EXPECT_EQ(dungeon.DungeonPosition(), 3);
    EXPECT_TRUE(w.Managers().ChooseDoor(DungeonMoveType::left)) << "the doors work from the new place";
}

TEST(DebugCommandsTest, TheThirdRunFileKeepsARunApartFromTheOtherTwo) {
    DebugWorld w;
    w.commands->SetMoney(777);
    w.commands->WriteTestRun();
    EXPECT_TRUE(w.files.Exists("SaveData/test.dat"));
    // Changing the money after writing means that 777 can only come back from the file.
    w.commands->SetMoney(1);
    ASSERT_TRUE(w.commands->ReadTestRun());
    EXPECT_EQ(w.Managers().GetPlayer().GetMoney(), 777);
    w.files.Remove("SaveData/test.dat");
    // A missing file is answered with false and not with an exception.
    EXPECT_FALSE(w.commands->ReadTestRun());
}

TEST(DebugCommandsTest, TheNextManiacLevelAndTheAcceleratedAnimationAreSettings) {
    DebugWorld w;
    w.commands->SetNextManiacLevel(12);
    // A level above the top is cut down to it, so 12 is stored as 10.
    EXPECT_EQ(w.commands->NextManiacLevel(), 10);
    w.commands->SetNextManiacLevel(4);
    EXPECT_EQ(w.preferences.GetInt("SETTING_MANIAC_LEVEL"), 4);
    w.commands->SetBattleAnimeAccel(true);
    EXPECT_TRUE(w.commands->IsBattleAnimeAccel());
}

}  // namespace
}  // namespace qb
