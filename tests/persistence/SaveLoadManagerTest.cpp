/*
 * Checks saving, loading and continuing a run, with most tests on an in-memory file system that
 * can fail on demand. A World bundles the manager, the statistics and fake scene targets over
 * files it does not own, so building a second World on the same files acts as a restart. A save
 * writes the version, player, dungeon and statistics as four framed messages. A load reads and
 * checks all four before any target adopts its part, so a bad file leaves the fresh run whole.
 * Write failures go to the log and to a notice that waits for a screen, and reserved loads are
 * carried out by Update once a main scene is attached.
 */
#include "persistence/SaveLoadManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "PersistenceFakes.h"
#include "TempFolder.h"
#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "host/services/LocalFileSystem.h"
#include "persistence/Crc32.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/SaveFileWriter.h"
#include "persistence/StatisticsManager.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

// The whole stream, read through its buffer (GCC 12 sees a false null dereference in the
// stream-iterator form in release builds).
std::string ReadAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using ::testing::HasSubstr;
using Type = SaveLoadManager::SaveDataType;
using Fault = MemoryFileSystem::WriteFault;
using Bytes = std::vector<uint8_t>;

// Spelt out here instead of taken from GetPath, so a change of the stored location makes the tests
// fail.
constexpr const char* AUTO_SAVE = "SaveData/AutoSave.dat";
constexpr const char* CONTINUE = "SaveData/Continue.dat";

// The persistent components and one main scene over a data folder that outlives them, so that a second
// World on the same files is the game started again.
struct World {
    // The player is passed twice because it fills two roles: the target that is saved and the one
    // that receives the continue bonus. The constructor body runs after all members are built, so
    // player and dungeon exist by then although they are declared last.
    explicit World(IFileSystem& fileSystem) : files(fileSystem) { saves.AttachMainScene({player, dungeon, player}); }

    // Held by reference, so the file system must outlive the World.
    IFileSystem& files;
    // The order of declaration matters: history, statistics and saves are constructed from members
    // above them.
    MemoryLog log;
    WriteFailureNotice notice;
    FixedClock clock;
    test::RecordingAchievements trophies;
    HistorySaveLoad history{files, clock, log, notice};
    StatisticsManager statistics{trophies, history, log};
    SaveLoadManager saves{files, statistics, log, notice};
    test::FakePlayer player;
    test::FakeDungeon dungeon;

    // A run some way in: every target away from its fresh state.
    void PlaySomeWay() {
        player.HPMax = 31, player.HP = 12, player.ATK = 9, player.DEF = 4;
        dungeon.state = {{"level", 1}, {"position", 7}};
        // These calls have to add up to the numbers in PlayedStatistics, which the tests compare
        // with the result.
        statistics.SetDifficulty(Defs::DIFFICULTY_TYPE::hard, 0);
        statistics.EnemyDefeated();
        statistics.DamageDealed(120);
        statistics.GoldEarned(45);
        statistics.Update(61.5f);
    }
};

// The state that PlaySomeWay leaves in the statistics, written as data. It also goes into
// GoodRunFile, which is compared byte for byte with the stored golden file, so a change here
// breaks that test too.
StatisticsData PlayedStatistics() {
    StatisticsData d;
    d.difficulty = Defs::DIFFICULTY_TYPE::hard;
    d.enemyDefeated = 1;
    d.damageDealed = 120;
    d.goldEarned = 45;
    d.gameTime = 61.5f;
    return d;
}

// One message framed by hand, for payloads the writer would never make. (Filled by index: GCC 12 sees
// false overflows in growing a vector byte by byte.)
Bytes Frame(const Bytes& payload) {
    // The frame adds eight bytes: four for the length in front and four for the check value
    // behind.
    const size_t n = payload.size();
    Bytes out(n + 8, 0);
    const uint32_t crc = Crc32::Of(payload.data(), n);
    for (size_t i = 0; i < 4; ++i) {
        // Highest byte first: the shifts are 24, 16, 8 and 0, so a length of 5 becomes 0, 0, 0, 5.
        // The cast keeps the low eight bits.
        out[i] = static_cast<uint8_t>(n >> (24 - 8 * i));
        out[n + 4 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    }
    for (size_t i = 0; i < n; ++i) out[4 + i] = payload[i];
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    size_t total = 0;
    for (const auto& p : parts) total += p.size();
    Bytes out(total, 0);
    size_t at = 0;
    for (const auto& p : parts)
        for (const uint8_t b : p) out[at++] = b;
    return out;
}

Bytes Message(const nlohmann::json& value) {
    SaveFileWriter w;
    w.Append(value);
    return w.Bytes();
}

nlohmann::json GoodPlayer() { return {{"HPMax", 31}, {"HP", 12}, {"ATK", 9}, {"DEF", 4}}; }
nlohmann::json GoodDungeon() { return {{"level", 1}, {"position", 7}}; }

// The version is a JSON value and not an integer, so that a test can also store it as text.
Bytes RunFile(const nlohmann::json& player, const nlohmann::json& dungeon, const nlohmann::json& statistics,
              const nlohmann::json& version = 1000) {
    return Concat({Message(version), Message(player), Message(dungeon), Message(statistics)});
}

Bytes GoodRunFile() { return RunFile(GoodPlayer(), GoodDungeon(), PlayedStatistics().ToJson()); }

// Starts from an empty array and wraps it depth times, so Nested(100) has 101 levels, well past
// the reader's limit of 64.
nlohmann::json Nested(int depth) {
    nlohmann::json j = nlohmann::json::array();
    for (int i = 0; i < depth; ++i) j = nlohmann::json::array({j});
    return j;
}

TEST(SaveLoadManagerTest, EachFileTypeHasItsPrefixInTheSaveFolder) {
    struct Case {
        Type type;
        const char* prefix;
        const char* path;
    };
    for (const Case c : {Case{Type::autoSave, "AutoSave", "SaveData/AutoSave.dat"},
                         {Type::forContinue, "Continue", "SaveData/Continue.dat"},
                         {Type::debug, "test", "SaveData/test.dat"}}) {
        EXPECT_EQ(SaveLoadManager::GetPrefix(c.type), c.prefix);
        EXPECT_EQ(SaveLoadManager::GetPath(c.type), c.path);
    }
    // The value 3 belongs to none of the file types, so it must throw instead of producing some
    // path.
    EXPECT_THROW(SaveLoadManager::GetPath(static_cast<Type>(3)), NotImplementedError);
}

TEST(SaveLoadManagerTest, ASavedRunComesBackWholeInTheNextSessionsFreshScene) {
    MemoryFileSystem files;
    {
        // The block ends the first session before the file is examined, so nothing but the files
        // can carry the run over to the second.
        World first(files);
        first.PlaySomeWay();
        first.saves.DoSave(Type::autoSave);
        EXPECT_FALSE(first.notice.HasNotice());
    }
    // The file holds the version, then the player, the dungeon and the statistics.
    const auto values = SaveLoadManager::ReadRunFile(*files.Read(AUTO_SAVE), AUTO_SAVE);
    EXPECT_EQ(values.player, GoodPlayer());
    EXPECT_EQ(values.dungeon, GoodDungeon());
    EXPECT_EQ(StatisticsData::FromJson(values.statistics), PlayedStatistics());

    World second(files);
    ASSERT_TRUE(second.saves.DoLoad(Type::autoSave)) << second.saves.LastLoadProblem();
    EXPECT_EQ(second.player.Numbers(), (std::vector<int32_t>{31, 12, 9, 4}));
    EXPECT_EQ(second.dungeon.state, GoodDungeon());
    EXPECT_EQ(second.statistics.GetData(), PlayedStatistics());
    EXPECT_TRUE(second.log.Contains("Data Loaded"));
    EXPECT_TRUE(second.saves.LastLoadProblem().empty());
}

TEST(SaveLoadManagerTest, ADamagedFileIsRefusedWithItsNameAndReasonAndTheFreshRunStaysWhole) {
    const Bytes good = GoodRunFile();
    const Bytes threeValues = Concat({Message(1000), Message(GoodPlayer()), Message(GoodDungeon())});
    nlohmann::json noGoldUsed = PlayedStatistics().ToJson();
    noGoldUsed.erase("goldUsed");
    nlohmann::json textTime = PlayedStatistics().ToJson();
    textTime["gameTime"] = "fast";
    nlohmann::json badDifficulty = PlayedStatistics().ToJson();
    badDifficulty["difficulty"] = 7;
    nlohmann::json nanTime = PlayedStatistics().ToJson();
    // CBOR can hold a NaN, which JSON text cannot, so this value survives the encoding and has to
    // be caught by the statistics' own check.
    nanTime["gameTime"] = std::numeric_limits<double>::quiet_NaN();
    nlohmann::json bigCount = PlayedStatistics().ToJson();
    // This is 2 to the power of 32; cut down to 32 bits it would silently become 0.
    bigCount["enemyDefeated"] = 4294967296LL;
    Bytes flipped = good;
    // The last four bytes are the check value, so the sixth from the end lies in the encoded
    // statistics, and the flipped bit no longer agrees with that check value.
    flipped[flipped.size() - 6] ^= 0x10;
    Bytes trailing = good;
    // Three bytes are too few even for a length, yet they must be reported as surplus and not
    // ignored.
    trailing.insert(trailing.end(), {0, 0, 0});

    // The reason is a fragment that must appear both in LastLoadProblem and in the log.
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // The version message takes 4 + 3 + 4 = 11 bytes, so a cut at 17 leaves the player's length
    // and two bytes of its value. The byte 0x1C is a reserved form in CBOR. The bytes 0xA1 0x62
    // 0x48 open a map of one entry whose key claims two characters but has one. Both payloads are
    // framed with a matching check value, so it is the decoding that refuses them.
    const std::vector<Case> cases{
        {"empty", {}, "the file is empty"},
        {"two bytes", {0x00, 0x00}, "the version: cut short, 2 bytes remain"},
        {"cut inside the player", Bytes(good.begin(), good.begin() + 17), "the player: cut short"},
        {"cut in the last check value", Bytes(good.begin(), good.end() - 1), "the statistics: cut short"},
        {"no statistics", threeValues, "the statistics: missing, the file ends before it"},
        {"a flipped bit", flipped, "the statistics: damaged, its check value does not match"},
        {"bytes after the end", trailing, "damaged, 3 bytes follow the last value"},
        {"version 999", RunFile(GoodPlayer(), GoodDungeon(), PlayedStatistics().ToJson(), 999),
         "the version: the file has version 999, this game reads 1000"},
        {"version 1001", RunFile(GoodPlayer(), GoodDungeon(), PlayedStatistics().ToJson(), 1001),
         "the version: the file has version 1001, this game reads 1000"},
        {"version as text", RunFile(GoodPlayer(), GoodDungeon(), PlayedStatistics().ToJson(), "1000"),
         "the version: expected the number 1000, found string"},
        {"length beyond anything", Concat({{0xFF, 0xFF, 0xFF, 0xFF}, good}), "the version: damaged, the message length"},
        {"not CBOR", Concat({Message(1000), Frame({0x1C}), Message(GoodDungeon()), Message(PlayedStatistics().ToJson())}),
         "the player: damaged, not a readable value"},
        {"a value cut inside its frame",
         Concat({Message(1000), Frame({0xA1, 0x62, 0x48}), Message(GoodDungeon()), Message(PlayedStatistics().ToJson())}),
         "the player: damaged, not a readable value"},
        {"nested too deep", RunFile(Nested(100), GoodDungeon(), PlayedStatistics().ToJson()),
         "the player: damaged, nested deeper than 64 levels"},
        {"plain text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "the version: damaged"},
        {"player refuses", RunFile({{"HPMax", 31}, {"HP", "full"}, {"ATK", 9}, {"DEF", 4}}, GoodDungeon(),
                                   PlayedStatistics().ToJson()),
         "the player: Player.HP: expected a whole number, found string"},
        {"dungeon refuses", RunFile(GoodPlayer(), {{"level", 1}}, PlayedStatistics().ToJson()),
         "the dungeon: DungeonNextData.position: missing"},
        {"statistics member missing", RunFile(GoodPlayer(), GoodDungeon(), noGoldUsed),
         "the statistics: StatisticsData.goldUsed: missing"},
        {"statistics member of another kind", RunFile(GoodPlayer(), GoodDungeon(), textTime),
         "the statistics: StatisticsData.gameTime: expected a number, found string"},
        {"difficulty not a member", RunFile(GoodPlayer(), GoodDungeon(), badDifficulty),
         "the statistics: StatisticsData.difficulty: 7 is not a member"},
        {"play time not a number", RunFile(GoodPlayer(), GoodDungeon(), nanTime),
         "the statistics: StatisticsData.gameTime: not a finite number of seconds"},
        {"count beyond 32 bits", RunFile(GoodPlayer(), GoodDungeon(), bigCount),
         "StatisticsData.enemyDefeated: 4294967296 is outside 32 bits"},
        {"statistics not a record", RunFile(GoodPlayer(), GoodDungeon(), nlohmann::json::array()),
         "the statistics: StatisticsData: expected a record, found array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryFileSystem files;
        files.PutFile(AUTO_SAVE, c.bytes);
        World world(files);
        // Moves the statistics away from their defaults, so a failed load that merely reset them
        // would also be noticed.
        world.statistics.SetJob(Defs::JOB_TYPE::priest);
        const StatisticsData fresh = world.statistics.GetData();

        EXPECT_FALSE(world.saves.DoLoad(Type::autoSave));
        EXPECT_THAT(world.saves.LastLoadProblem(), HasSubstr(std::string(AUTO_SAVE) + ": "));
        EXPECT_THAT(world.saves.LastLoadProblem(), HasSubstr(c.reason));
        EXPECT_TRUE(world.log.Contains(c.reason));
        // Nothing of the file was adopted, not even the values read before the problem.
        EXPECT_EQ(world.player.adoptions, 0);
        EXPECT_EQ(world.player.Numbers(), (std::vector<int32_t>{20, 20, 5, 1}));
        EXPECT_EQ(world.dungeon.adoptions, 0);
        EXPECT_EQ(world.statistics.GetData(), fresh);
        // The file is left as it was, for a look at what went wrong.
        EXPECT_EQ(files.Read(AUTO_SAVE), c.bytes);
    }
}

TEST(SaveLoadManagerTest, LoadingAMissingFileFailsQuietlyAndCreatesNothing) {
    MemoryFileSystem files;
    World world(files);
    EXPECT_FALSE(world.saves.HasSaveData(Type::autoSave));
    EXPECT_FALSE(world.saves.DoLoad(Type::autoSave));
    EXPECT_FALSE(world.saves.DoLoad(Type::forContinue));
    // An empty file here would make the title offer to load a run that does not exist.
    EXPECT_TRUE(files.FilePaths().empty());
    EXPECT_FALSE(world.saves.HasSaveData(Type::autoSave));
    // The text belongs to the latest load, which was the one for the continue file.
    EXPECT_THAT(world.saves.LastLoadProblem(), HasSubstr("SaveData/Continue.dat: there is no such file"));
    // Having no save yet is a normal state, so it must not be logged as a warning or an error.
    EXPECT_EQ(world.log.Count(ILog::Level::Warning) + world.log.Count(ILog::Level::Error), 0);
}

TEST(SaveLoadManagerTest, AFileThatCannotBeReadFromTheDiskIsRefused) {
    MemoryFileSystem files;
    files.PutFile(AUTO_SAVE, GoodRunFile());
    // The file exists but its bytes cannot be had, which needs a different message from the one
    // for a missing file.
    files.FailReads(true);
    World world(files);
    EXPECT_FALSE(world.saves.DoLoad(Type::autoSave));
    EXPECT_THAT(world.saves.LastLoadProblem(), HasSubstr("SaveData/AutoSave.dat: the file cannot be read from the disk"));
    EXPECT_EQ(world.player.adoptions, 0);
}

TEST(SaveLoadManagerTest, AWriteKilledAtAnyStepLeavesThePreviousRunOrTheNewOneLoadable) {
    // Fault::none is the control: with it the second save must go through, so the loop also proves
    // that the new state would have been stored.
    for (const Fault fault : {Fault::none, Fault::beforeWriting, Fault::midway, Fault::beforeRename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        MemoryFileSystem files;
        std::vector<int32_t> previous;
        {
            World game(files);
            game.PlaySomeWay();
            game.saves.DoSave(Type::autoSave);
            previous = game.player.Numbers();

            // The next room: the adventurer changes, and the write of that state dies at `fault`.
            game.player.HP = 3;
            game.dungeon.state["position"] = 8;
            // Armed after the first save, so there is a complete earlier file to fall back on.
            files.FailNextWrite(fault);
            game.saves.DoSave(Type::autoSave);
            EXPECT_EQ(game.notice.HasNotice(), fault != Fault::none);
        }
        World restarted(files);
        ASSERT_TRUE(restarted.saves.DoLoad(Type::autoSave)) << restarted.saves.LastLoadProblem();
        if (fault == Fault::none) {
            EXPECT_EQ(restarted.player.HP, 3);
            EXPECT_EQ(restarted.dungeon.state["position"], 8);
        } else {
            // The numbers and the position must both come from the earlier save; a mixture of the
            // two states would be as bad as a lost file.
            EXPECT_EQ(restarted.player.Numbers(), previous);
            EXPECT_EQ(restarted.dungeon.state["position"], 7);
        }
        // Whatever a dead write left beside the file does not stand in the way of the next one.
        restarted.player.HP = 2;
        restarted.saves.DoSave(Type::autoSave);
        World again(files);
        ASSERT_TRUE(again.saves.DoLoad(Type::autoSave));
        EXPECT_EQ(again.player.HP, 2);
        // The later good write has also cleared away the temporary file that a dead write may have
        // left.
        EXPECT_FALSE(files.Exists(MemoryFileSystem::TempPathFor(AUTO_SAVE)));
    }
}

TEST(SaveLoadManagerTest, AFirstWriteKilledAtAnyStepLeavesNoFileToOffer) {
    for (const Fault fault : {Fault::beforeWriting, Fault::midway, Fault::beforeRename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        MemoryFileSystem files;
        World game(files);
        game.PlaySomeWay();
        files.FailNextWrite(fault);
        game.saves.DoSave(Type::autoSave);
        // There is no earlier file here, and a leftover temporary file must not count as a save,
        // or the title would offer a run that cannot be loaded.
        EXPECT_FALSE(game.saves.HasSaveData(Type::autoSave));
        EXPECT_FALSE(game.saves.DoLoad(Type::autoSave));
    }
}

TEST(SaveLoadManagerTest, AFailedWriteIsLoggedAndKeptForAScreenAndTheGameGoesOn) {
    MemoryFileSystem files;
    World game(files);
    files.FailNextWrite(Fault::midway);
    // A failing disk must not stop play, so DoSave reports the failure through the log and the
    // notice and does not throw.
    EXPECT_NO_THROW(game.saves.DoSave(Type::forContinue));
    EXPECT_TRUE(game.log.Contains("SaveData/Continue.dat: could not be written"));
    ASSERT_TRUE(game.notice.HasNotice());
    EXPECT_EQ(game.notice.FileName(), CONTINUE);
    EXPECT_THAT(game.notice.Message(), HasSubstr("SaveData/Continue.dat: could not be written"));
    EXPECT_THAT(game.notice.Message(), HasSubstr("the previous file is unchanged"));

    // The notice stays until a screen has shown it, also past later good writes.
    game.saves.DoSave(Type::forContinue);
    EXPECT_TRUE(game.notice.HasNotice());
    game.notice.Clear();
    EXPECT_FALSE(game.notice.HasNotice());
}

TEST(SaveLoadManagerTest, AStateThatCannotBeEncodedIsPassedOnAndTheFileOnTheDiskStays) {
    // A target whose state cannot be stored. Its Load returns an empty step, which is not run in
    // this test.
    struct Unstorable final : ISaveLoadTarget {
        nlohmann::json Save() const override { throw std::logic_error("a growth option is never stored"); }
        AdoptStep Load(const nlohmann::json&) override { return {}; }
    } unstorable;
    MemoryFileSystem files;
    files.PutFile(AUTO_SAVE, GoodRunFile());
    World game(files);
    // Attaching again replaces the targets that the World's constructor had set.
    game.saves.AttachMainScene({unstorable, game.dungeon, game.player});
    // Unlike a failed write, this exception reaches the caller. Save throws before anything is
    // written, so the good file stays, and the notice still carries the reason.
    EXPECT_THROW(game.saves.DoSave(Type::autoSave), std::logic_error);
    EXPECT_EQ(files.Read(AUTO_SAVE), GoodRunFile());
    EXPECT_THAT(game.notice.Message(), HasSubstr("a growth option is never stored"));
}

TEST(SaveLoadManagerTest, AContinueGivesTheBonusAndWritesTheContinueFileAgain) {
    MemoryFileSystem files;
    {
        World checkpoint(files);
        checkpoint.PlaySomeWay();
        checkpoint.saves.DoSave(Type::forContinue);
    }
    // Each continue from the same checkpoint adds the bonus again: twice is +6, +2, +2.
    for (const auto& expected : {std::vector<int32_t>{34, 34, 10, 5}, std::vector<int32_t>{37, 37, 11, 6}}) {
        // The checkpoint holds HPMax 31, HP 12, ATK 9 and DEF 4. The bonus adds 3, 1 and 1 to
        // HPMax, ATK and DEF, and HP becomes min(34, 12 + 999) = 34. The load then writes the file
        // again, so the second pass starts from 34 and reaches 37, 37, 11 and 6.
        World continued(files);
        ASSERT_TRUE(continued.saves.DoLoad(Type::forContinue));
        EXPECT_EQ(continued.player.Numbers(), expected);
        EXPECT_EQ(continued.statistics.GetData(), PlayedStatistics());
        const auto stored = SaveLoadManager::ReadRunFile(*files.Read(CONTINUE), CONTINUE);
        // The file already holds the bonus, which shows that it was written after the player had
        // been changed.
        EXPECT_EQ(stored.player["HPMax"], expected[0]);
    }
}

TEST(SaveLoadManagerTest, AContinueBeforeTheFirstCheckpointKeepsTheFreshRunWithoutBonus) {
    MemoryFileSystem files;
    World game(files);
    game.saves.ReserveContinue();
    game.saves.Update();
    // Without a file there is nothing to load, so no bonus is given and no continue file is
    // created.
    EXPECT_EQ(game.player.Numbers(), (std::vector<int32_t>{20, 20, 5, 1}));
    EXPECT_FALSE(files.Exists(CONTINUE));
    // The mark records that a continue was asked for, whether or not the load found a file.
    EXPECT_TRUE(game.saves.IsReservedContiuneForGameManager());
}

TEST(SaveLoadManagerTest, AReservedLoadWaitsForTheMainSceneAndHappensOnce) {
    MemoryFileSystem files;
    files.PutFile(AUTO_SAVE, GoodRunFile());
    World game(files);
    // A World starts with its scene attached, so it is detached here to stand for the title
    // screen.
    game.saves.DetachMainScene();

    // Title: the button reserves; frames pass while the main scene loads.
    game.saves.ReserveLoad();
    // Without a scene Update must keep the reservation; dropping it would start a fresh run
    // instead of the saved one.
    game.saves.Update();
    game.saves.Update();
    EXPECT_EQ(game.player.adoptions, 0);

    // The main scene is up with its fresh run; the next frame replaces it.
    game.saves.AttachMainScene({game.player, game.dungeon, game.player});
    game.saves.Update();
    EXPECT_EQ(game.player.adoptions, 1);
    EXPECT_EQ(game.player.HP, 12);
    // Play goes on after the load. If the reservation were still standing, the next Update would
    // put HP back to 12.
    game.player.HP = 1;
    game.saves.Update();
    EXPECT_EQ(game.player.adoptions, 1);
    EXPECT_EQ(game.player.HP, 1);
    // An ordinary load does not set the continue mark; only ReserveContinue does.
    EXPECT_FALSE(game.saves.IsReservedContiuneForGameManager());
}

TEST(SaveLoadManagerTest, TheContinueMarkIsReadOnceAndAFailedReservedLoadIsNotRetried) {
    MemoryFileSystem files;
    // Three bytes are too short even for the length of the first message, so the load is bound to
    // fail.
    files.PutFile(CONTINUE, Bytes{1, 2, 3});
    World game(files);
    game.saves.ReserveContinue();
    game.saves.Update();
    EXPECT_EQ(game.player.adoptions, 0);
    game.saves.Update();
    // A single warning after two updates shows that the failed reservation was dropped and not
    // tried again on the next frame.
    EXPECT_EQ(game.log.Count(ILog::Level::Warning), 1);
    // Asking for the mark also clears it, so the first call returns true and the second false. The
    // order of these two lines is the test.
    EXPECT_TRUE(game.saves.IsReservedContiuneForGameManager());
    EXPECT_FALSE(game.saves.IsReservedContiuneForGameManager());
}

TEST(SaveLoadManagerTest, ClearingDeletesTheFileAndAFailedDeleteIsReported) {
    MemoryFileSystem files;
    World game(files);
    game.saves.DoSave(Type::autoSave);
    ASSERT_TRUE(game.saves.HasSaveData(Type::autoSave));
    game.saves.ClearSaveData(Type::autoSave);
    EXPECT_FALSE(game.saves.HasSaveData(Type::autoSave));
    // Clearing a file that is already gone counts as success and must leave no notice.
    game.saves.ClearSaveData(Type::autoSave);
    EXPECT_FALSE(game.notice.HasNotice());

    game.saves.DoSave(Type::autoSave);
    files.FailRemoves(true);
    game.saves.ClearSaveData(Type::autoSave);
    EXPECT_EQ(game.notice.Message(), "SaveData/AutoSave.dat: could not be deleted");
}

TEST(SaveLoadManagerTest, WithoutAMainSceneASaveIsAnErrorAndALoadFails) {
    MemoryFileSystem files;
    World game(files);
    game.saves.DetachMainScene();
    // The two directions differ: saving without a scene throws, while loading just returns false.
    EXPECT_THROW(game.saves.DoSave(Type::autoSave), std::logic_error);
    EXPECT_FALSE(game.saves.DoLoad(Type::autoSave));
    EXPECT_TRUE(files.FilePaths().empty());
}

// Guards the stored format: a change to the encoding, the member names or their order shows up
// here, even when writing and reading still agree with each other.
TEST(SaveLoadManagerTest, TheStoredGoldenFileOfVersion1000StillLoads) {
    const std::string path = std::string(QB_TEST_DATA_DIR) + "/persistence/AutoSave-1000.dat";
    std::ifstream in(path, std::ios::binary);
    // Stops here with the path when the test data is not found, instead of comparing against an
    // empty file.
    ASSERT_TRUE(in) << path;
    const std::string goldenText = ReadAll(in);
    const Bytes golden(goldenText.begin(), goldenText.end());
    // Written from this very state; the encoding is stable, so writing it again gives the same bytes.
    EXPECT_EQ(golden, GoodRunFile());

    MemoryFileSystem files;
    files.PutFile(AUTO_SAVE, golden);
    World game(files);
    ASSERT_TRUE(game.saves.DoLoad(Type::autoSave)) << game.saves.LastLoadProblem();
    EXPECT_EQ(game.player.Numbers(), (std::vector<int32_t>{31, 12, 9, 4}));
    EXPECT_EQ(game.statistics.GetData(), PlayedStatistics());
}

TEST(SaveLoadManagerTest, ARunSavedOnTheDiskLoadsBackAndLeavesNoTemporaryFile) {
    // Declared before the file system that works in it, so the folder is removed last.
    test::TempFolder folder;
    MemoryLog diskLog;
    LocalFileSystem disk(folder.Path(), diskLog);
    {
        World game(disk);
        game.PlaySomeWay();
        game.saves.DoSave(Type::autoSave);
        EXPECT_FALSE(game.notice.HasNotice()) << game.notice.Message();
    }
    // Looks at the disk directly, past the file system class, to confirm that the rename took
    // place and left no temporary file.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SaveData" / "AutoSave.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SaveData" / "AutoSave.dat.tmp"));
    World restarted(disk);
    ASSERT_TRUE(restarted.saves.DoLoad(Type::autoSave)) << restarted.saves.LastLoadProblem();
    EXPECT_EQ(restarted.player.Numbers(), (std::vector<int32_t>{31, 12, 9, 4}));
}

}  // namespace
}  // namespace qb
