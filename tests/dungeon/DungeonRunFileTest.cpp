#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dungeon/DungeonFixtures.h"
#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/PersistenceFakes.h"
#include "persistence/SaveLoadManager.h"
#include "persistence/StatisticsManager.h"
#include "persistence/WriteFailureNotice.h"

namespace qb {
namespace {

using Type = SaveLoadManager::SaveDataType;

// The save component over a data folder that outlives it, with the dungeon as its second target.
struct SaveWorld {
    SaveWorld(IFileSystem& fileSystem, DungeonManager& dungeon) : files(fileSystem) {
        saves.AttachMainScene({player, dungeon, player});
    }
    IFileSystem& files;
    MemoryLog log;
    WriteFailureNotice notice;
    FixedClock clock;
    test::RecordingAchievements trophies;
    HistorySaveLoad history{files, clock, log, notice};
    StatisticsManager statistics{trophies, history, log};
    SaveLoadManager saves{files, statistics, log, notice};
    test::FakePlayer player;
};

// The dungeon's part of a run file comes back whole in a new scene started on the same files.
TEST(DungeonRunFileTest, TheDungeonGoesThroughARunFileAndBack) {
    MemoryFileSystem files;
    test::DungeonRun first;
    first.random.Seed(12);
    first.StartRun(Defs::DIFFICULTY_TYPE::hard);
    first.dungeonManager.Start();
    first.dungeonManager.OnMove(DungeonMoveType::left);
    first.dungeonManager.OnMove(DungeonMoveType::right);
    SaveWorld before(files, first.dungeonManager);
    before.saves.DoSave(Type::autoSave);

    test::DungeonRun second;
    second.random.Seed(13);
    second.StartRun(Defs::DIFFICULTY_TYPE::hard);
    second.dungeonManager.Start();
    SaveWorld after(files, second.dungeonManager);
    ASSERT_TRUE(after.saves.DoLoad(Type::autoSave)) << after.saves.LastLoadProblem();
    EXPECT_EQ(second.dungeonManager.Save(), first.dungeonManager.Save());
    EXPECT_EQ(second.dungeonManager.DungeonPosition(), 2);
    EXPECT_THAT(second.view.loadedLevels, ::testing::ElementsAre(0));
}

// A dungeon value the catalogue cannot take refuses the whole file: the fresh run stays as it was.
TEST(DungeonRunFileTest, AnUnusableDungeonValueRefusesTheWholeFile) {
    MemoryFileSystem files;
    test::DungeonRun first;
    first.random.Seed(12);
    first.StartRun(Defs::DIFFICULTY_TYPE::hard);
    first.dungeonManager.Start();
    first.dungeonManager.SetDungeonLevel(2);
    SaveWorld before(files, first.dungeonManager);
    before.player.HP = 3;
    before.saves.DoSave(Type::autoSave);

    test::DungeonRun second;
    second.random.Seed(13);
    second.StartRun(Defs::DIFFICULTY_TYPE::hard);
    // The game now runs with a catalogue of two levels.
    second.dungeonData.DungeonParameterList[0].LevelParameters.pop_back();
    second.dungeonManager.Start();
    const nlohmann::json fresh = second.dungeonManager.Save();
    SaveWorld after(files, second.dungeonManager);
    EXPECT_FALSE(after.saves.DoLoad(Type::autoSave));
    EXPECT_THAT(after.saves.LastLoadProblem(), ::testing::HasSubstr("DungeonNextData.dungeonLevel: 2"));
    EXPECT_EQ(second.dungeonManager.Save(), fresh);
    EXPECT_EQ(after.player.HP, 20);
}

}  // namespace
}  // namespace qb
