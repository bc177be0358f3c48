/*
 * Follows DungeonManager through a run: the start, the moves, the end of a level, the change to
 * the next, the victory, and saving and loading. The tests call the manager directly and jump to a
 * place with its setters instead of playing through the rooms. GoNextLevel is called repeatedly
 * because one call does one stage: the second form if it is due, then the clear event, then the
 * change of level. Results are read from the rows, the view and the lists the fakes keep.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/DungeonFixtures.h"
#include "dungeon/DungeonManager.h"
#include "persistence/ManiacProgress.h"
#include "rules/DataFileError.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using test::DungeonRun;
using test::FakeEvents;
using BGM = ISoundComponent::BGM;
using SaveDataType = ISaveLoadComponent::SaveDataType;

// An empty row still gives an entry of 0, so the number of rows is checked along with their sizes.
std::vector<size_t> RowSizes(const DungeonNextData::Rows& rows) {
    std::vector<size_t> sizes;
    for (const auto& row : rows) sizes.push_back(row.size());
    return sizes;
}

bool HasFlag(const Player& player, Defs::EVENT_FLAG flag) {
    return std::ranges::find(player.GetEventFlags(), flag) != player.GetEventFlags().end();
}

class DungeonManagerTest : public ::testing::Test {
protected:
    // The seed comes first so that a source is ready for the draws, and the run comes before the
    // dungeon, whose rules depend on the difficulty.
    void Start(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLV = 0) {
        run.random.Seed(17);
        run.StartRun(difficulty, maniacLV);
        run.dungeonManager.Start();
    }
    // The place just past a level's last room, as the end of its boss fight leaves it.
    void StandPastTheLastRoom(int32_t level) {
        run.dungeonManager.SetDungeonLevel(level);
        // With the 8 rooms of the minimal set this is position 9, the first at which
        // CheckLevelCleared holds. Only the place is set; no room is entered and no event is made.
        run.dungeonManager.SetDungeonPosition(run.Level(level).RoomNum + 1);
    }
    // Valid only once an event has been made, since back() of an empty vector is undefined.
    const FakeEvents::Made& LastEvent() const { return run.events.MadeEvents().back(); }
    DungeonManager& dungeon() { return run.dungeonManager; }
    DungeonRun run;
};

TEST_F(DungeonManagerTest, ARunStartsOnTheFirstLevelWithRowsOfTwoThreeAndFourRooms) {
    run.StartRun(Defs::DIFFICULTY_TYPE::hard);
    // Pushed after StartRun and before Start, so the 2 goes to the dungeon's first draw and the
    // seeded source supplies the rest. StartRun runs with neither script nor seed, so a draw
    // inside it would throw.
    run.random.Push({2});
    run.random.Seed(5);
    dungeon().Start();
    // The boss choice is the first draw, before any room.
    EXPECT_EQ(run.random.History().front().b, 3);
    EXPECT_EQ(dungeon().GetBossID(), 2);
    EXPECT_EQ(dungeon().DungeonID(), 0);
    EXPECT_EQ(dungeon().DungeonLevel(), 0);
    EXPECT_EQ(dungeon().DungeonPosition(), 0);
    // A move goes left or right, so each row further ahead needs one more room: two doors now,
    // three rooms behind them, four behind those.
    EXPECT_THAT(RowSizes(dungeon().GetData().GetDungeonEvents()), ElementsAre(2, 3, 4));
    EXPECT_EQ(run.view.inits, 1);
    EXPECT_EQ(run.view.plates, dungeon().GetData().GetDungeonEvents());
}

TEST_F(DungeonManagerTest, AMoveAdvancesOnePositionNarrowsTheRowsAndMakesANewRowOfFour) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    // A copy, because OnMove replaces the rows in place.
    const DungeonNextData::Rows before = dungeon().GetData().GetDungeonEvents();
    dungeon().OnMove(DungeonMoveType::right);
    const auto& rows = dungeon().GetData().GetDungeonEvents();
    EXPECT_EQ(dungeon().DungeonPosition(), 1);
    // Going right drops the first room of the row behind: of three rooms, numbers 1 and 2 remain
    // and become the new doors. The row of four shrinks to three in the same way, and a new row of
    // four follows.
    EXPECT_EQ(rows[0], (DungeonEventList{before[1][1], before[1][2]}));
    EXPECT_EQ(rows[1], (DungeonEventList{before[2][1], before[2][2], before[2][3]}));
    EXPECT_EQ(rows[2].size(), 4u);
    EXPECT_EQ(run.view.plates, rows);
    EXPECT_THAT(run.view.moves, ElementsAre(DungeonMoveType::right));
    EXPECT_EQ(run.view.advanceAnimes, 1);
    EXPECT_TRUE(run.game.music.empty());
}

// The rows run out at the level's end, and entering its last room plays the boss music once.
TEST_F(DungeonManagerTest, TheRowsEmptyTowardsTheLevelsEndAndItsLastRoomPlaysTheBossMusic) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    const int32_t roomNum = run.Level(0).RoomNum;
    for (int32_t p = 1; p <= roomNum + 1; ++p) {
        // Alternates the direction so that both ways of narrowing are covered up to the end of the
        // level.
        dungeon().OnMove(p % 2 ? DungeonMoveType::left : DungeonMoveType::right);
        std::vector<size_t> expected;
        // Row i at position p stands for room p + i and is empty beyond the last room. With 8
        // rooms, position 6 gives 2, 3, 4, position 7 gives 2, 3, 0, position 8 gives 2, 0, 0, and
        // position 9 gives three empty rows.
        for (int32_t i = 0; i < Defs::DUNGEON_SHOW_FUTURE; ++i) expected.push_back(p + i <= roomNum ? static_cast<size_t>(i + 2) : 0u);
        EXPECT_EQ(RowSizes(dungeon().GetData().GetDungeonEvents()), expected) << "position " << p;
        EXPECT_EQ(run.view.plates, dungeon().GetData().GetDungeonEvents());
    }
    // Checked after the whole walk, so the boss music must have been played once in all the moves
    // together.
    EXPECT_THAT(run.game.music, ElementsAre(BGM::boss));
    EXPECT_TRUE(dungeon().CheckLevelCleared());
}

TEST_F(DungeonManagerTest, AMoveThatIsNeitherLeftNorRightChangesNothing) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    const nlohmann::json before = dungeon().Save();
    EXPECT_THROW(dungeon().OnMove(static_cast<DungeonMoveType>(3)), NotImplementedError);
    // Comparing the whole stored form shows that the direction is checked before the position or a
    // row is touched.
    EXPECT_EQ(dungeon().Save(), before);
    EXPECT_TRUE(run.view.moves.empty());
}

// During a room's phase the position already counts that room.
TEST_F(DungeonManagerTest, DuringARoomsEventThePositionIsTheRoomsPositionPlusOne) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    dungeon().OnMove(DungeonMoveType::left);
    // Index 1 is the right door, matching the move below. The shared pointer is taken first
    // because the move replaces the rows.
    const auto room = dungeon().GetData().GetDungeonEvents()[0][1];
    room->DoEvent(run.player(), {run.gameManager, run.events});
    dungeon().OnMove(DungeonMoveType::right);
    // The frames are not run, so the room's phase is still open while the position has already
    // gone from 1 to 2.
    EXPECT_NE(run.gameManager.GetGameState(), GameManager::GameState::move);
    EXPECT_EQ(dungeon().DungeonPosition(), 2);
}

TEST_F(DungeonManagerTest, WhereTheLevelIsClearedWhereACheckpointIsDueAndWhereTheRunIsWon) {
    // wonOnClear depends on the level alone, while wonOnEvent also needs the level to be cleared:
    // hard level 2 at position 8 gives true and false, at position 9 true and true. A checkpoint
    // is due one position past a boss, so at 5 and 9 but not at 4 or 8. The last level is 1 on
    // normal and 2 on hard and maniac.
    struct Case {
        Defs::DIFFICULTY_TYPE difficulty;
        int32_t level, position;
        bool cleared, checkpoint, wonOnClear, wonOnEvent;
    };
    using D = Defs::DIFFICULTY_TYPE;
    // Every level has a mid-boss at 4 and its last boss at 8.
    const Case cases[] = {
        {D::hard, 0, 4, false, false, false, false},   {D::hard, 0, 5, false, true, false, false},
        {D::hard, 0, 8, false, false, false, false},   {D::hard, 0, 9, true, true, false, false},
        {D::hard, 1, 9, true, true, false, false},     {D::hard, 2, 8, false, false, true, false},
        {D::hard, 2, 9, true, true, true, true},       {D::maniac, 1, 9, true, true, false, false},
        {D::maniac, 2, 9, true, true, true, true},     {D::normal, 0, 9, true, true, false, false},
        {D::normal, 1, 5, false, true, true, false},   {D::normal, 1, 9, true, true, true, true},
        {D::normal, 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Defs::ToString(c.difficulty)) + " level " + std::to_string(c.level) + " position " +
                     std::to_string(c.position));
        // A new run for every case, because the answers depend on its difficulty. The dungeon is
        // not started and nothing is seeded, so a draw anywhere in this test would throw.
        run.StartRun(c.difficulty, c.difficulty == D::maniac ? 1 : 0);
        dungeon().SetDungeonLevel(c.level);
        dungeon().SetDungeonPosition(c.position);
        EXPECT_EQ(dungeon().CheckLevelCleared(), c.cleared);
        EXPECT_EQ(dungeon().IsSaveTimingForContinue(), c.checkpoint);
        EXPECT_EQ(dungeon().IsGameClearedOnLevelClear(), c.wonOnClear);
        EXPECT_EQ(dungeon().isGameClearedOnEvent(), c.wonOnEvent);
    }
}

// A level other than the last: the clear event first, then the change of level.
TEST_F(DungeonManagerTest, ALevelEndsWithItsClearEventAndThenTheChangeToTheNextLevel) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    StandPastTheLastRoom(0);
    // Two flags, to show that the change of level removes the one about the boss and keeps the
    // other.
    run.player().GetEventFlags().push_back(Defs::EVENT_FLAG::know_boss_info);
    run.player().GetEventFlags().push_back(Defs::EVENT_FLAG::unbushed);

    // False means that the level has not changed yet. This call only raises the clear event and
    // remembers that it did.
    EXPECT_FALSE(dungeon().GoNextLevel());
    EXPECT_EQ(LastEvent().kind, "BossDefeated");
    EXPECT_EQ(LastEvent().rank, 3);
    EXPECT_THAT(run.game.music, ElementsAre(BGM::win));
    EXPECT_TRUE(dungeon().IsClearEventCalled());
    EXPECT_EQ(run.gameManager.GetGameState(), GameManager::GameState::randomEvent);
    // Neither the count stop nor a save belongs to this stage: the run is not won, and the new
    // level does not exist yet.
    EXPECT_EQ(run.game.countStops, 0);
    EXPECT_TRUE(run.game.saves.empty());

    // Leaves only the draws of the level change, so the last one can be checked below without
    // earlier draws in the list.
    run.random.ClearHistory();
    // The clear event is already marked as called, so this second call goes on to the change. The
    // view calls back at once here, which is why the new level can be checked straight away.
    EXPECT_TRUE(dungeon().GoNextLevel());
    ASSERT_EQ(run.view.levelChanges.size(), 1u);
    EXPECT_EQ(run.view.levelChanges[0].nextLevel, 1);
    EXPECT_EQ(run.view.levelChanges[0].nextLevelStr, run.Level(1).Name);
    EXPECT_FALSE(dungeon().IsClearEventCalled());
    EXPECT_EQ(dungeon().DungeonLevel(), 1);
    EXPECT_EQ(dungeon().DungeonPosition(), 0);
    EXPECT_THAT(RowSizes(dungeon().GetData().GetDungeonEvents()), ElementsAre(2, 3, 4));
    EXPECT_EQ(run.view.plates, dungeon().GetData().GetDungeonEvents());
    EXPECT_FALSE(HasFlag(run.player(), Defs::EVENT_FLAG::know_boss_info));
    EXPECT_TRUE(HasFlag(run.player(), Defs::EVENT_FLAG::unbushed));
    // The new boss choice is drawn after the new level's rows.
    EXPECT_EQ(run.random.History().back().b, DungeonManager::BOSS_ID_COUNT);
    ASSERT_EQ(run.game.saves.size(), 2u);
    EXPECT_EQ(run.game.saves[0].type, SaveDataType::autoSave);
    EXPECT_EQ(run.game.saves[1].type, SaveDataType::forContinue);
    EXPECT_EQ(run.game.saves[1].level, 1);
    EXPECT_EQ(run.game.saves[1].position, 0);
    // The saved choice equals the current one, so the boss was drawn before the save. Saving
    // earlier would store the old level's boss with the new level's rooms.
    EXPECT_EQ(run.game.saves[1].dungeon.at("BossID"), dungeon().GetBossID());
    EXPECT_EQ(run.game.continueNotices, 1);
}

TEST_F(DungeonManagerTest, TheNextLevelIsNamedInTheCurrentLanguage) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    // Changed after the start, so the name must be looked up when the change is shown and not when
    // the dungeon is set up.
    run.language.language = Defs::LANGUAGE::en;
    StandPastTheLastRoom(1);
    // The first call raises the clear event and the second changes the level.
    dungeon().GoNextLevel();
    dungeon().GoNextLevel();
    ASSERT_EQ(run.view.levelChanges.size(), 1u);
    EXPECT_EQ(run.view.levelChanges[0].nextLevel, 2);
    EXPECT_EQ(run.view.levelChanges[0].nextLevelStr, "Deep floors");
}

// The next level starts only when the level-change effect calls back at full black.
TEST_F(DungeonManagerTest, TheNextLevelStartsWhenTheLevelChangeCallsBack) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    // The view now keeps the callback until FinishLevelChange, as a real effect would during its
    // fade.
    run.view.holdLevelChange = true;
    StandPastTheLastRoom(0);
    dungeon().GoNextLevel();
    // True only says that the change has begun. The level stays 0 and nothing is saved until the
    // callback runs.
    EXPECT_TRUE(dungeon().GoNextLevel());
    EXPECT_EQ(dungeon().DungeonLevel(), 0);
    EXPECT_TRUE(run.game.saves.empty());
    EXPECT_TRUE(run.view.FinishLevelChange());
    EXPECT_EQ(dungeon().DungeonLevel(), 1);
    EXPECT_EQ(run.game.saves.size(), 2u);
}

TEST_F(DungeonManagerTest, ClearingTheLastLevelRecordsTheWonRunAndShowsTheVictory) {
    struct Case {
        Defs::DIFFICULTY_TYPE difficulty;
        int32_t lastLevel;
        int32_t rank;
        std::string key;
    };
    for (const Case& c : {Case{Defs::DIFFICULTY_TYPE::normal, 1, 5, ManiacProgress::KEY_CLEARED_NORMAL},
                          Case{Defs::DIFFICULTY_TYPE::hard, 2, 7, ManiacProgress::KEY_CLEARED_HARD}}) {
        SCOPED_TRACE(c.key);
        // A separate run for each case, since preferences, music and events would otherwise carry
        // over from the one before.
        DungeonRun fresh;
        fresh.random.Seed(3);
        fresh.StartRun(c.difficulty);
        fresh.dungeonManager.Start();
        fresh.dungeonManager.SetDungeonLevel(c.lastLevel);
        fresh.dungeonManager.SetDungeonPosition(fresh.Level(c.lastLevel).RoomNum + 1);
        // False here as well: after the last level there is no next one, only the closing event,
        // which has the same kind on normal and on hard.
        EXPECT_FALSE(fresh.dungeonManager.GoNextLevel());
        EXPECT_EQ(fresh.events.MadeEvents().back().kind, "LastBossDefeatedHard");
        EXPECT_EQ(fresh.events.MadeEvents().back().rank, c.rank);
        EXPECT_THAT(fresh.game.music, ElementsAre(BGM::win));
        EXPECT_EQ(fresh.game.countStops, 1);
        EXPECT_EQ(fresh.preferences.GetInt(c.key), 1);
        // The automatic save is removed, and only that kind. No new save may follow, or the
        // finished run could be taken up again.
        EXPECT_THAT(fresh.game.cleared, ElementsAre(SaveDataType::autoSave));
        EXPECT_TRUE(fresh.game.saves.empty());
    }
}

// The won maniac level is kept when it is the best so far, and the next one is then offered.
TEST_F(DungeonManagerTest, AWonManiacRunUnlocksTheNextLevelOnlyWhenItIsTheBestSoFar) {
    // Winning 5 over a best of 4 stores 5 and offers 6. Winning 5 over 5, or 3 over 5, changes
    // neither value. Winning 10 over 0 offers 10 and not 11, so the offer stops there.
    struct Case {
        int32_t maniacLV, storedBest;
        int32_t best, offered;
    };
    // Offered -1: the selected level is left as the run found it.
    for (const Case c : {Case{10, 0, 10, 10}, {3, 5, 5, -1}, {5, 5, 5, -1}, {5, 4, 5, 6}, {1, 0, 1, 2}}) {
        SCOPED_TRACE(std::to_string(c.maniacLV) + " over " + std::to_string(c.storedBest));
        DungeonRun fresh;
        fresh.random.Seed(8);
        fresh.preferences.SetInt(ManiacProgress::KEY_CLEARED_MANIAC, c.storedBest);
        fresh.StartRun(Defs::DIFFICULTY_TYPE::maniac, c.maniacLV);
        // Set after StartRun, which writes the selected level itself. A -1 that is still there at
        // the end shows that the clear left the selection alone.
        fresh.preferences.SetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL, -1);
        fresh.dungeonManager.Start();
        fresh.dungeonManager.SetDungeonLevel(2);
        fresh.dungeonManager.SetDungeonPosition(fresh.Level(2).RoomNum + 1);
        // Called directly, because GoNextLevel would first raise the second form at maniac levels
        // 3, 5 and 10.
        fresh.dungeonManager.OnGameCleared();
        EXPECT_EQ(fresh.preferences.GetInt(ManiacProgress::KEY_CLEARED_MANIAC), c.best);
        EXPECT_EQ(fresh.preferences.GetInt(ManiacProgress::KEY_SETTING_MANIAC_LEVEL), c.offered);
    }
}

// From maniac level 3 the last boss rises once more before the clear.
TEST_F(DungeonManagerTest, OnManiacThreeAndAboveTheLastBossRisesOnceBeforeTheClear) {
    // Both conditions have to hold: level 2 of the dungeon and maniac level 3 or more. The last
    // two cases each fail one of them.
    struct Case {
        int32_t maniacLV;
        int32_t level;
        bool secondForm;
    };
    for (const Case c : {Case{3, 2, true}, {10, 2, true}, {2, 2, false}, {3, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.maniacLV) + " level " + std::to_string(c.level));
        DungeonRun fresh;
        fresh.random.Seed(6);
        fresh.StartRun(Defs::DIFFICULTY_TYPE::maniac, c.maniacLV);
        fresh.dungeonManager.Start();
        fresh.dungeonManager.SetDungeonLevel(c.level);
        fresh.dungeonManager.SetDungeonPosition(fresh.Level(c.level).RoomNum + 1);
        EXPECT_FALSE(fresh.dungeonManager.GoNextLevel());
        if (c.secondForm) {
            EXPECT_EQ(fresh.events.MadeEvents().back().kind, "LastBossSecondForm");
            EXPECT_EQ(fresh.events.MadeEvents().back().rank, 0);
            // The run is not over yet, so the win music and the count stop have to wait for the
            // clear event.
            EXPECT_TRUE(fresh.game.music.empty());
            EXPECT_EQ(fresh.game.countStops, 0);
            EXPECT_TRUE(fresh.dungeonManager.IsSecondFormEventCalled());
            // The second form is marked as called, so this call passes on to the clear event.
            // Without that mark the boss would rise again at each call.
            EXPECT_FALSE(fresh.dungeonManager.GoNextLevel());
        }
        EXPECT_EQ(fresh.events.MadeEvents().back().kind, c.level == 2 ? "LastBossDefeatedHard" : "BossDefeated");
        // Counts the events as well, so a second form raised where it is not due, or raised twice,
        // is noticed.
        EXPECT_EQ(fresh.events.MadeEvents().size(), c.secondForm ? 2u : 1u);
    }
}

// A dungeon with fewer levels than the difficulty needs: the change of level is refused and nothing is
// saved, since a checkpoint past the last level could never be left.
TEST_F(DungeonManagerTest, ADungeonWithoutTheNextLevelRefusesTheChangeAndSavesNothing) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    // Leaves levels 0 and 1, while hard ends on level 2. It is done after the start, so the first
    // rows already exist.
    run.dungeonData.DungeonParameterList[0].LevelParameters.pop_back();
    StandPastTheLastRoom(1);
    // Level 1 is not the last on hard, so the ordinary clear event still comes. The lack of a next
    // level only shows at the change.
    EXPECT_FALSE(dungeon().GoNextLevel());
    // The refusal comes before the view is told, so no effect starts and the clear event stays
    // marked as called.
    EXPECT_THROW(dungeon().GoNextLevel(), InputWrongException);
    EXPECT_TRUE(dungeon().IsClearEventCalled());
    EXPECT_TRUE(run.view.levelChanges.empty());
    // The step normally reached through the view's callback has to make the same check itself,
    // since it can be called directly.
    EXPECT_THROW(dungeon().ToNextLevel(), InputWrongException);
    EXPECT_EQ(dungeon().DungeonLevel(), 1);
    EXPECT_TRUE(run.game.saves.empty());
    EXPECT_EQ(run.game.continueNotices, 0);
}

TEST_F(DungeonManagerTest, TheStoredValueIsThePlaceTheRowsAndTheBossChoice) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    dungeon().OnMove(DungeonMoveType::left);
    const nlohmann::json stored = dungeon().Save();
    EXPECT_EQ(stored.at("dungeonPosition"), 1);
    EXPECT_EQ(stored.at("dungeonLevel"), 0);
    EXPECT_EQ(stored.at("dungeonID"), 0);
    EXPECT_EQ(stored.at("BossID"), dungeon().GetBossID());
    EXPECT_EQ(stored.at("dungeonEvents"), dungeon().GetData().ToJson().at("dungeonEvents"));
}

// A loaded run is adopted only by the returned step, which also shows its doors and lighting.
TEST_F(DungeonManagerTest, ALoadedRunIsAdoptedWholeByItsStep) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    dungeon().SetDungeonLevel(1);
    dungeon().OnMove(DungeonMoveType::right);
    dungeon().OnMove(DungeonMoveType::left);
    // The other run is scripted to draw 0, so a 2 found there after loading can only have come
    // from the stored value.
    dungeon().SetBossID(2);
    const nlohmann::json stored = dungeon().Save();

    DungeonRun other;
    other.random.Seed(99);
    other.StartRun(Defs::DIFFICULTY_TYPE::hard);
    // Pushed after StartRun so that it meets the first draw of the dungeon's start, the boss
    // choice.
    other.random.Push({0});
    other.dungeonManager.Start();
    const nlohmann::json fresh = other.dungeonManager.Save();
    // Load only reads and checks the value. The running dungeon changes when the returned step is
    // called, which lets a caller drop the load without harm to the run.
    const DungeonManager::AdoptStep adopt = other.dungeonManager.Load(stored);
    EXPECT_EQ(other.dungeonManager.Save(), fresh);
    EXPECT_TRUE(other.view.loadedLevels.empty());
    adopt();
    EXPECT_EQ(other.dungeonManager.Save(), stored);
    EXPECT_EQ(other.dungeonManager.GetBossID(), 2);
    EXPECT_EQ(other.dungeonManager.DungeonLevel(), 1);
    EXPECT_EQ(other.dungeonManager.DungeonPosition(), 2);
    // One from the start and one from the adopted run, which sets the view up again.
    EXPECT_EQ(other.view.inits, 2);
    EXPECT_EQ(other.view.plates, other.dungeonManager.GetData().GetDungeonEvents());
    EXPECT_THAT(other.view.loadedLevels, ElementsAre(1));
}

TEST_F(DungeonManagerTest, AStoredValueWithoutABossChoiceKeepsTheFreshOne) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    nlohmann::json stored = dungeon().Save();
    stored.erase("BossID");
    // The script is served before the seeded source, so the restarted dungeon draws boss 1. That
    // makes the kept choice a known value.
    run.random.Push({1});
    dungeon().Start();
    // The second pair of parentheses runs the adopt step; without it the loaded value would be
    // discarded.
    dungeon().Load(stored)();
    EXPECT_EQ(dungeon().GetBossID(), 1);
}

TEST_F(DungeonManagerTest, AStoredPlaceOutsideTheDungeonIsRefused) {
    Start(Defs::DIFFICULTY_TYPE::hard);
    const nlohmann::json good = dungeon().Save();
    struct Case {
        const char* member;
        int32_t value;
        const char* message;
    };
    // Each value is the first one past its range. Position 9 is still valid, because it is the
    // place just past the last of 8 rooms, where a cleared level stands.
    for (const Case c : {Case{"dungeonID", 1, "DungeonNextData.dungeonID: 1 is outside DungeonData (1 dungeons)"},
                         {"dungeonLevel", 3, "DungeonNextData.dungeonLevel: 3 is outside the dungeon's 3 levels"},
                         {"dungeonPosition", 10, "DungeonNextData.dungeonPosition: 10, expected 0..9 on this level"},
                         {"BossID", 3, "DungeonNextData.BossID: 3, expected 0..2"}}) {
        SCOPED_TRACE(c.member);
        // Starts again from the good value, so one member is wrong at a time and the message must
        // name that member.
        nlohmann::json damaged = good;
        damaged[c.member] = c.value;
        EXPECT_THAT([&] { dungeon().Load(damaged); }, ThrowsMessage<DataFileError>(HasSubstr(c.message)));
        // The refusal comes from Load itself, before there is a step to call, and the current run
        // must be unchanged by it.
        EXPECT_EQ(dungeon().Save(), good);
    }
}

}  // namespace
}  // namespace qb
