/*
 * Walks whole runs through the dungeon without screens and checks what the managers did on the
 * way. SetUp starts a run for one difficulty, maniac level and seed, and WalkToTheEnd then loops:
 * check the doors, pick one, run its room's event, move, and let the frames play until the player
 * may walk again. The fake game records saves, fights, music and notices during the walk. Each
 * test walks the run again for itself and compares one part of that record with values worked out
 * from the number of levels and the difficulty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/DungeonFixtures.h"
#include "persistence/ManiacProgress.h"

namespace qb {
namespace {

using ::testing::ElementsAreArray;
using test::DungeonRun;
using BGM = ISoundComponent::BGM;
using SaveDataType = ISaveLoadComponent::SaveDataType;

// One walk to make. maniacLV is 0 for the difficulties other than maniac, and the seed drives both
// the game's random numbers and the choice of doors.
struct Walk {
    Defs::DIFFICULTY_TYPE difficulty;
    int32_t maniacLV;
    uint64_t seed;
};

// Test names must be unique and made of letters, digits and underscores. The seed keeps the two
// walks at maniac level 3 apart: one ends in 3_seed7, the other in 3_seed8.
std::string Name(const ::testing::TestParamInfo<Walk>& info) {
    return std::string(Defs::ToString(info.param.difficulty)) + std::to_string(info.param.maniacLV) + "_seed" +
           std::to_string(info.param.seed);
}

using Place = std::pair<int32_t, int32_t>;  // level, position

// Keeps the order of the saves, which the ordered comparison in the save test depends on.
std::vector<Place> PlacesOf(const std::vector<test::FakeGame::SaveRecord>& saves) {
    std::vector<Place> out;
    for (const auto& s : saves) out.emplace_back(s.level, s.position);
    return out;
}

// A whole run from the first door to the end, every fight won, doors chosen by a seeded hand.
class DungeonWalkTest : public ::testing::TestWithParam<Walk> {
protected:
    void SetUp() override {
        const Walk& w = GetParam();
        // Seeding comes before the run is started, so that what is drawn while starting follows
        // from the seed too.
        run.random.Seed(w.seed);
        run.StartRun(w.difficulty, w.maniacLV);
        run.gameManager.Start();
        run.dungeonManager.Start();
        // Normal runs have two levels and the others three. The expected values in the tests are
        // built from this number.
        levels = w.difficulty == Defs::DIFFICULTY_TYPE::normal ? 2 : 3;
        secondForm = w.difficulty == Defs::DIFFICULTY_TYPE::maniac && w.maniacLV >= 3;
    }

    // What stands before the player at every door: the rows as made for these positions, shown as they are.
    void CheckDoors() {
        const DungeonManager& dungeon = run.dungeonManager;
        const auto& rows = dungeon.GetData().GetDungeonEvents();
        const int32_t roomNum = run.Level(dungeon.DungeonLevel()).RoomNum;
        for (int32_t i = 0; i < Defs::DUNGEON_SHOW_FUTURE; ++i) {
            // RoomNum is the last position that has a row. With RoomNum 8 and the player at
            // position 7, rows 0 and 1 stand for positions 7 and 8 and hold 2 and 3 rooms, while
            // row 2 would be position 9 and is empty.
            const size_t expected = dungeon.DungeonPosition() + i <= roomNum ? static_cast<size_t>(i + 2) : 0u;
            EXPECT_EQ(rows[static_cast<size_t>(i)].size(), expected)
                << "row " << i << " at level " << dungeon.DungeonLevel() << " position " << dungeon.DungeonPosition();
        }
        // The rows hold shared pointers, so equality means that the view shows the very same room
        // objects and not just similar ones.
        EXPECT_EQ(run.view.plates, rows);
        EXPECT_TRUE(run.gameManager.IsAllowMoveButton());
    }

    // A boss room holds the candidate of the level's boss choice.
    void CheckBoss(const IDungeonEvent& room, int32_t bossID) {
        const DungeonManager& dungeon = run.dungeonManager;
        for (const auto& boss : run.Level(dungeon.DungeonLevel()).BossParameters) {
            // Positions without a boss entry fall through the loop unchecked, so this can be
            // called for every room on the walk.
            if (boss.Position != dungeon.DungeonPosition()) continue;
            const auto* monster = dynamic_cast<const DungeonEventEnemy*>(&room);
            ASSERT_NE(monster, nullptr) << "a boss position holds only bosses";
            // The remainder keeps any boss choice inside the list: a bossID of 5 with 3 candidates
            // picks index 2.
            const auto expected = boss.EnemyCandidate[static_cast<size_t>(bossID) % boss.EnemyCandidate.size()];
            EXPECT_EQ(monster->GetEnemy()->GetID(), static_cast<int32_t>(expected));
            ++bossesMet;
        }
    }

    void WalkToTheEnd() {
        // The doors are chosen by a generator of their own, so choosing them takes no numbers from
        // the game's random source.
        std::mt19937 hand(static_cast<uint32_t>(GetParam().seed));
        // No real level is -1, so the first turn of the loop counts as entering a new level.
        int32_t level = -1;
        int32_t bossID = 0;
        for (int32_t step = 0; !run.game.ended; ++step) {
            // Turns a run that never ends into a failure instead of an endless loop.
            ASSERT_LT(step, 100) << "the run never ended";
            ASSERT_EQ(run.gameManager.GetGameState(), GameManager::GameState::move);
            if (run.dungeonManager.DungeonLevel() != level) {
                level = run.dungeonManager.DungeonLevel();
                ASSERT_EQ(run.dungeonManager.DungeonPosition(), 0);
                EXPECT_FALSE(std::ranges::count(run.player().GetEventFlags(), Defs::EVENT_FLAG::know_boss_info))
                    << "the informant's word lasts one level";
                // Read once on entering the level and kept, so both bosses of the level are held
                // to the choice that stood at its start.
                bossID = run.dungeonManager.GetBossID();
                levelsSeen.push_back(level);
            }
            CheckDoors();
            const int32_t position = run.dungeonManager.DungeonPosition();
            const auto move = hand() % 2 ? DungeonMoveType::right : DungeonMoveType::left;
            // The move's value serves as the index into the front row. The pointer is copied,
            // because OnMove changes the rows while the room is still needed.
            const auto room = run.dungeonManager.GetData().GetDungeonEvents()[0].at(static_cast<size_t>(move));
            CheckBoss(*room, bossID);
            room->DoEvent(run.player(), {run.gameManager, run.events});
            run.dungeonManager.OnMove(move);
            // This holds for a level's last room too, so the step to the next level comes only
            // while the frames run below.
            EXPECT_EQ(run.dungeonManager.DungeonPosition(), position + 1);
            // Plays out what the room began. The next turn of the loop requires the game to be
            // back in the move state.
            run.game.RunFrames();
        }
    }

    DungeonRun run;
    // SetUp derives this and secondForm from the parameters as expectations, while levelsSeen and
    // bossesMet are filled by the walk.
    int32_t levels = 0;
    bool secondForm = false;
    std::vector<int32_t> levelsSeen;
    int32_t bossesMet = 0;
};

TEST_P(DungeonWalkTest, ARunGoesThroughEveryLevelToTheWonEnd) {
    WalkToTheEnd();
    std::vector<int32_t> expectedLevels;
    for (int32_t l = 0; l < levels; ++l) expectedLevels.push_back(l);
    EXPECT_EQ(levelsSeen, expectedLevels);
    // Winning does not step past the last level: a run of three levels ends at level 2, marked as
    // cleared.
    EXPECT_EQ(run.dungeonManager.DungeonLevel(), levels - 1);
    EXPECT_TRUE(run.dungeonManager.CheckLevelCleared());
    // Two boss positions on every level, each met once.
    EXPECT_EQ(bossesMet, 2 * levels);
    // The boss music starts once per level although two bosses are met there, and the second form
    // adds no further start: three levels give 6 bosses and 3 starts.
    EXPECT_EQ(std::ranges::count(run.game.music, BGM::boss), levels);
}

// Between rooms every return to walking saves; the continue file at each level's start and just past
// the mid-boss, never past a level's last room.
TEST_P(DungeonWalkTest, TheRunIsSavedBetweenRoomsAndAtEveryCheckpoint) {
    WalkToTheEnd();
    std::vector<Place> autoSaves, checkpoints;
    for (int32_t l = 0; l < levels; ++l) {
        // Level 0 has no save at position 0, because the walk starts there instead of returning to
        // it. For two levels the checkpoints are therefore (0, 5), (1, 0) and (1, 5).
        if (l > 0) {
            autoSaves.emplace_back(l, 0);
            checkpoints.emplace_back(l, 0);
        }
        // The last room of a level leads to position RoomNum + 1, which must not show up among the
        // saves.
        for (int32_t p = 1; p <= run.Level(l).RoomNum; ++p) autoSaves.emplace_back(l, p);
        checkpoints.emplace_back(l, 5);
    }
    EXPECT_THAT(PlacesOf(run.game.SavesOf(SaveDataType::autoSave)), ElementsAreArray(autoSaves));
    EXPECT_THAT(PlacesOf(run.game.SavesOf(SaveDataType::forContinue)), ElementsAreArray(checkpoints));
    EXPECT_EQ(run.game.continueNotices, static_cast<int32_t>(checkpoints.size()));
}

TEST_P(DungeonWalkTest, EachLevelEndsWithItsClearEventAndTheLastWithTheVictory) {
    WalkToTheEnd();
    std::vector<std::string> ends;
    // Leaves out the events that ordinary rooms make, so that an unexpected event of another kind
    // would show up in the list and fail the comparison.
    for (const auto& e : run.events.MadeEvents())
        if (e.kind != "Random" && e.kind != "Heal" && e.kind != "Infomation")
            ends.push_back(e.kind + " " + std::to_string(e.rank));
    std::vector<std::string> expected;
    // The rank is 2 * level + 3, and the last level is left to the victory event. A maniac 3 run
    // expects BossDefeated 3, BossDefeated 5, LastBossSecondForm 0 and LastBossDefeatedHard 7, and
    // a normal run BossDefeated 3 and LastBossDefeatedHard 5.
    for (int32_t l = 0; l + 1 < levels; ++l) expected.push_back("BossDefeated " + std::to_string(2 * l + 3));
    if (secondForm) expected.push_back("LastBossSecondForm 0");
    expected.push_back("LastBossDefeatedHard " + std::to_string(2 * (levels - 1) + 3));
    EXPECT_EQ(ends, expected);
}

// The second form is the run's last fight, after the first form, only from maniac level 3.
TEST_P(DungeonWalkTest, TheLastBossRisesAgainOnlyFromManiacThree) {
    WalkToTheEnd();
    // The list must not be empty before back() is used on it below.
    ASSERT_FALSE(run.game.fought.empty());
    const auto count = [&](Defs::ENEMYS id) {
        return std::ranges::count_if(run.game.fought,
                                     [id](const auto& e) { return e->GetID() == static_cast<int32_t>(id); });
    };
    // On normal the last boss is not checked by name, only that the second form stays away.
    const bool lastIsDaMoul = GetParam().difficulty != Defs::DIFFICULTY_TYPE::normal;
    if (secondForm) {
        EXPECT_EQ(count(Defs::ENEMYS::DaMoul2), 1);
        EXPECT_EQ(run.game.fought.back()->GetID(), static_cast<int32_t>(Defs::ENEMYS::DaMoul2));
        EXPECT_EQ(run.game.fought[run.game.fought.size() - 2]->GetID(), static_cast<int32_t>(Defs::ENEMYS::DaMoul));
    } else {
        EXPECT_EQ(count(Defs::ENEMYS::DaMoul2), 0);
        if (lastIsDaMoul) {
            EXPECT_EQ(run.game.fought.back()->GetID(), static_cast<int32_t>(Defs::ENEMYS::DaMoul));
        }
    }
    // The mark of the second form must be gone once the run is over, even when that form was
    // fought.
    EXPECT_FALSE(run.gameManager.IsLastBossSecondForm());
}

TEST_P(DungeonWalkTest, TheWonRunIsRecordedOnceAndItsAutomaticSaveRemoved) {
    WalkToTheEnd();
    EXPECT_EQ(run.game.countStops, 1);
    // The list is compared whole, so clearing the continue file as well would fail here.
    EXPECT_EQ(run.game.cleared, std::vector<SaveDataType>{SaveDataType::autoSave});
    // Nothing is saved after the win: the title must not offer the won run again.
    EXPECT_EQ(run.game.saves.back().position, 8);
    const Walk& w = GetParam();
    switch (w.difficulty) {
        case Defs::DIFFICULTY_TYPE::normal:
            EXPECT_EQ(run.preferences.GetInt(ManiacProgress::KEY_CLEARED_NORMAL), 1);
            break;
        case Defs::DIFFICULTY_TYPE::hard:
            EXPECT_EQ(run.preferences.GetInt(ManiacProgress::KEY_CLEARED_HARD), 1);
            break;
        case Defs::DIFFICULTY_TYPE::maniac:
            EXPECT_EQ(run.preferences.GetInt(ManiacProgress::KEY_CLEARED_MANIAC), w.maniacLV);
            // A win offers the next maniac level, up to the highest: winning at level 9 stores the
            // smaller of MANIAC_LEVEL_MAX and 10.
            EXPECT_EQ(run.preferences.GetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL),
                      std::min(Defs::MANIAC_LEVEL_MAX, w.maniacLV + 1));
            break;
    }
}

// Every save between rooms can be loaded into a fresh scene and walked on from there.
TEST_P(DungeonWalkTest, EverySavedPlaceLoadsBackIntoAFreshScene) {
    WalkToTheEnd();
    for (const auto& save : run.game.saves) {
        DungeonRun fresh;
        // A seed other than the walk's own makes sure that equal dungeons come from the loaded
        // save and not from the same draws.
        fresh.random.Seed(GetParam().seed + 1);
        fresh.StartRun(GetParam().difficulty, GetParam().maniacLV);
        fresh.dungeonManager.Start();
        // Load returns an action, and the second pair of parentheses runs it.
        fresh.dungeonManager.Load(save.dungeon)();
        EXPECT_EQ(fresh.dungeonManager.Save(), save.dungeon);
        EXPECT_EQ(fresh.dungeonManager.DungeonLevel(), save.level);
        EXPECT_EQ(fresh.dungeonManager.DungeonPosition(), save.position);
        // One more move shows that the loaded place can be walked on from, including a save made
        // before a level's last room.
        fresh.dungeonManager.OnMove(DungeonMoveType::left);
        EXPECT_EQ(fresh.dungeonManager.DungeonPosition(), save.position + 1);
    }
}

// Maniac levels 2 and 3 lie on either side of the limit for the second form, and 9 and 10 try the
// upper end of the maniac levels.
INSTANTIATE_TEST_SUITE_P(EveryDifficulty, DungeonWalkTest,
                         ::testing::Values(Walk{Defs::DIFFICULTY_TYPE::normal, 0, 1},
                                           Walk{Defs::DIFFICULTY_TYPE::normal, 0, 2},
                                           Walk{Defs::DIFFICULTY_TYPE::hard, 0, 3},
                                           Walk{Defs::DIFFICULTY_TYPE::hard, 0, 4},
                                           Walk{Defs::DIFFICULTY_TYPE::maniac, 1, 5},
                                           Walk{Defs::DIFFICULTY_TYPE::maniac, 2, 6},
                                           Walk{Defs::DIFFICULTY_TYPE::maniac, 3, 7},
                                           Walk{Defs::DIFFICULTY_TYPE::maniac, 3, 8},
                                           Walk{Defs::DIFFICULTY_TYPE::maniac, 9, 9},
                                           Walk{Defs::DIFFICULTY_TYPE::maniac, 10, 10}),
                         Name);

}  // namespace
}  // namespace qb
