/*
 * Plays the game's life cycle from title to ending by pressing the screens' buttons in a
 * LifecycleWorld and running its loader and frames. After a press the tests look at the last fade
 * asked for, run frames until the new scene is current, and then check the run, the save files and
 * the texts shown. The LifecycleTest cases begin on a booted title and share StartRun and Die. The
 * LifecycleGuardTest cases build their own worlds and check that a refused press, whether repeated
 * or met by a fading cover, changes nothing. Settle finishes a change on the loader alone, so a
 * test can look at a scene before its first world frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LifecycleWorld.h"

namespace qb {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using SaveDataType = ISaveLoadComponent::SaveDataType;
using TipsID = TipsManager::TipsID;
using test::LifecycleWorld;

// Compared word for word with what the main scene's window shows, so these have to follow the
// English texts that SetUp selects.
const std::string TIP_CHOISE = "Choose left or right. Each way connects to the last floor of dungeon.";
const std::string TIP_CONTINUE = "When you die, You can start game from the checkpoint in normal difficulty.";

// Each test gets a new fixture and so a new world: files, preferences, scene entries and ad
// requests do not carry over from one test to the next.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before Boot, so the language is settled before the first scene is made.
        w.s.preferences.SetInt("ENVVALlanguage", 1);  // English texts
        w.Boot();
        ASSERT_EQ(w.Current(), "title");
    }

    // The last fade asked for: its scene and rate.
    std::pair<std::string, float> LastFade() const {
        const auto& fades = w.loader.FadeRequests();
        // With no fade asked for yet, back() would be undefined; the empty pair makes the
        // comparison fail instead.
        if (fades.empty()) return {"", 0.0f};
        return {fades.back().scene, fades.back().rate};
    }

    // Title, settings with the given choices stored, start screen, main scene.
    void StartRun(Defs::DIFFICULTY_TYPE difficulty, Defs::JOB_TYPE job = Defs::JOB_TYPE::warrior) {
        ASSERT_TRUE(w.Title()->OnGameStart());
        w.Frames(1);
        // Written straight into the preferences rather than clicked, because a click on a locked
        // difficulty is refused. It comes after the settings screen is up and before its decide
        // press, so the run is made from these values.
        w.s.preferences.SetInt("SETTING_JOB", static_cast<int32_t>(job));
        w.s.preferences.SetInt("SETTING_DIFFICULTY", static_cast<int32_t>(difficulty));
        ASSERT_TRUE(w.Setting()->OnPushDecide());
        w.Frames(1);
        ASSERT_TRUE(w.GameStart()->OnPushStart());
        w.Frames(1);
        ASSERT_EQ(w.Current(), "main scene");
    }

    // Ends the run and checks that the automatic save went with it. A continue file stays on the
    // disk, which is what a retry on normal starts from.
    void Die() {
        w.Main()->game.OnGameOver();
        ASSERT_FALSE(w.HasFile(SaveDataType::autoSave));
    }

    // The title, main scene and other screens are fetched anew through w after each change, since
    // a scene's objects do not outlast it.
    LifecycleWorld w;
};

TEST_F(LifecycleTest, ANewRunGoesFromTheTitleThroughItsSettingsAndTheStartScreenIntoAFreshRun) {
    // A continue file of an earlier run is still on the disk.
    w.PlantFile(SaveDataType::forContinue, {1, 2, 3});
    // The load button follows the automatic save; a continue file alone does not bring it up.
    EXPECT_FALSE(w.Title()->IsLoadButtonShown());
    EXPECT_THAT(w.s.sound.played, ElementsAre(ISoundComponent::BGM::title));

    ASSERT_TRUE(w.Title()->OnGameStart());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("gamesetting"), 1.5f));
    w.Frames(1);
    ASSERT_EQ(w.Current(), "gamesetting");
    w.Setting()->JobGroup().OnClick(static_cast<int32_t>(Defs::JOB_TYPE::rogue));
    w.Setting()->DifficultyGroup().OnClick(static_cast<int32_t>(Defs::DIFFICULTY_TYPE::hard));  // locked yet
    // The click on the job is stored at once. The default of -1 tells a key that was never written
    // from a stored 0, so it shows that the locked click left nothing behind.
    EXPECT_EQ(w.s.preferences.GetInt("SETTING_JOB"), 1);
    EXPECT_EQ(w.s.preferences.GetInt("SETTING_DIFFICULTY", -1), -1);

    // The main scene loads behind the start screen; its button waits for it.
    ASSERT_TRUE(w.Setting()->OnPushDecide());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("gamestart"), 3.0f));
    w.Frames(1);
    ASSERT_EQ(w.Current(), "gamestart");
    EXPECT_THAT(w.loader.PendingLoads(), ElementsAre("main scene"));
    // The button opens at a progress of 0.9, that value included: 0.3 and 0.89 are refused, 0.9 is
    // accepted.
    w.loader.SetProgress("main scene", 0.3f);
    EXPECT_TRUE(w.GameStart()->IsLoadingShown());
    EXPECT_FALSE(w.GameStart()->OnPushStart());
    w.loader.SetProgress("main scene", 0.89f);
    EXPECT_FALSE(w.GameStart()->IsStartButtonEnabled());
    EXPECT_FALSE(w.GameStart()->OnPushStart());
    // Two refused presses have left the old continue file alone. Only the accepted press below
    // removes it, so a player who never gets past the start screen keeps it.
    EXPECT_TRUE(w.HasFile(SaveDataType::forContinue));
    w.loader.SetProgress("main scene", 0.9f);
    EXPECT_TRUE(w.GameStart()->IsStartButtonEnabled());
    EXPECT_FALSE(w.GameStart()->IsLoadingShown());

    ASSERT_TRUE(w.GameStart()->OnPushStart());
    EXPECT_FALSE(w.HasFile(SaveDataType::forContinue));
    EXPECT_EQ(LastFade(), std::make_pair(std::string("main scene"), 3.0f));
    w.Frames(2);
    ASSERT_EQ(w.Current(), "main scene");
    EXPECT_EQ(w.Main()->player.job, Defs::JOB_TYPE::rogue);
    // No difficulty was stored, as the click on hard was refused, so the run falls back to normal.
    EXPECT_EQ(w.Main()->player.difficulty, Defs::DIFFICULTY_TYPE::normal);
    EXPECT_EQ(w.persistent.GetStatisticsManager().GetData().job, Defs::JOB_TYPE::rogue);
    EXPECT_THAT(w.Main()->window.shown, ElementsAre(TIP_CHOISE));
    EXPECT_THAT(w.s.sound.played, Contains(ISoundComponent::BGM::field));

    // The first return to walking writes the automatic save.
    EXPECT_FALSE(w.HasFile(SaveDataType::autoSave));
    w.Main()->WalkOneRoom();
    EXPECT_TRUE(w.HasFile(SaveDataType::autoSave));
}

// Level 4 stays in the preferences for both runs. The maniac run takes it, while the hard run
// after it has to read 0 in spite of the stored value.
TEST_F(LifecycleTest, TheManiacLevelOfTheSettingsReachesTheRunOnlyOnManiac) {
    w.s.preferences.SetInt("SETTING_MANIAC_LEVEL", 4);
    StartRun(Defs::DIFFICULTY_TYPE::maniac, Defs::JOB_TYPE::priest);
    EXPECT_EQ(w.Main()->player.maniacLevel, 4);
    EXPECT_EQ(w.persistent.GetStatisticsManager().GetData().maniacLevel, 4);
    // StartRun begins with the title's start button, so the second run needs the way back to the
    // title first.
    ASSERT_TRUE(w.Main()->menu.OnTitle());
    w.Frames(1);
    StartRun(Defs::DIFFICULTY_TYPE::hard, Defs::JOB_TYPE::priest);
    EXPECT_EQ(w.Main()->player.maniacLevel, 0);
}

// The third room is walked with 7 HP, so the save made at its end holds position 3 and HP 7. The
// drop to 3 HP comes after that save and is lost, so the load brings back 7.
TEST_F(LifecycleTest, TheTitleResumesAnInterruptedRunAtItsLastRoomBoundary) {
    StartRun(Defs::DIFFICULTY_TYPE::normal);
    w.Main()->WalkOneRoom();
    w.Main()->WalkOneRoom();
    w.Main()->player.HP = 7;
    w.Main()->WalkOneRoom();
    w.Main()->player.HP = 3;  // hurt in the next room, which is never finished

    ASSERT_TRUE(w.Main()->menu.OnTitle());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("title"), 3.0f));
    w.Frames(1);
    ASSERT_EQ(w.Current(), "title");
    ASSERT_TRUE(w.Title()->IsLoadButtonShown());

    ASSERT_TRUE(w.Title()->OnGameLoad());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("main scene"), 3.0f));
    // Settle rather than Frames: a world frame would already put the saved run in place, and the
    // fresh run with position 0 and 20 HP could not be seen.
    w.loader.Settle();
    // The scene starts with a fresh run; one frame later the saved run replaces it.
    ASSERT_EQ(w.Current(), "main scene");
    EXPECT_EQ(w.Main()->dungeon.position, 0);
    EXPECT_EQ(w.Main()->player.HP, 20);
    w.Frames(1);
    EXPECT_EQ(w.Main()->dungeon.position, 3);
    EXPECT_EQ(w.Main()->player.HP, 7);
    EXPECT_EQ(w.Main()->player.HPMax, 20);  // no continue bonus on a load
    // The reservation is used up by the load; left standing, it would be applied to the next main
    // scene as well.
    EXPECT_FALSE(w.persistent.GetSaveLoadManager().IsReservedContiuneForGameManager());
}

// Each continue adds 3 to HPMax and 1 to ATK and DEF. From 20 the first gives HPMax 23, ATK 6 and
// DEF 2, the second 26, 7 and 3. HP is filled to the new maximum. The position is 3, the
// checkpoint's, although a fourth room was walked.
TEST_F(LifecycleTest, ContinuingAfterDeathOnNormalStartsFromTheCheckpointWithItsBonusAndNoStartTip) {
    StartRun(Defs::DIFFICULTY_TYPE::normal);
    w.Main()->WalkOneRoom();
    w.Main()->WalkOneRoom();
    w.Main()->WalkOneRoom(true);  // past the mid-boss: the continue file is written
    EXPECT_TRUE(w.HasFile(SaveDataType::forContinue));
    EXPECT_THAT(w.Main()->window.shown, Contains(TIP_CONTINUE));
    w.Main()->WalkOneRoom();
    // Forgets which tips were shown. Otherwise the empty list after the continue could mean just
    // that the start tip had had its turn.
    w.Main()->tips.ClearShownAll();
    Die();

    // Keeps the advertisement open over several frames, so the test can see that the dummy scene
    // waits for it and starts no change of its own before CloseAll.
    w.s.ads.closeAtOnce = false;
    ASSERT_TRUE(w.Main()->gameOver.OnPushRetry());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("dummy"), 3.0f));
    w.Frames(5);
    ASSERT_EQ(w.Current(), "dummy");  // the advertisement is still showing
    EXPECT_EQ(w.s.ads.requests, 1);
    EXPECT_FALSE(w.Continue()->HasChangeBegun());
    w.s.ads.CloseAll();
    w.Frames(1);
    EXPECT_EQ(LastFade(), std::make_pair(std::string("main scene"), 3.0f));
    ASSERT_EQ(w.Current(), "main scene");
    w.Frames(1);
    EXPECT_EQ(w.Main()->dungeon.position, 3);
    EXPECT_EQ(w.Main()->player.HPMax, 23);
    EXPECT_EQ(w.Main()->player.ATK, 6);
    EXPECT_EQ(w.Main()->player.DEF, 2);
    EXPECT_EQ(w.Main()->player.HP, 23);
    EXPECT_THAT(w.Main()->window.shown, IsEmpty());  // a continue shows no game-start tip

    // The continue file now holds the bonus, so a second continue adds it again.
    Die();
    ASSERT_TRUE(w.Main()->gameOver.OnPushRetry());
    w.s.ads.closeAtOnce = true;
    w.Frames(1);
    w.s.ads.CloseAll();
    w.Frames(3);
    ASSERT_EQ(w.Current(), "main scene");
    EXPECT_EQ(w.Main()->player.HPMax, 26);
    EXPECT_EQ(w.Main()->player.ATK, 7);
    EXPECT_EQ(w.Main()->player.DEF, 3);
}

// Here the frames are run by hand with real frame times, because Frames(1) is enough elsewhere to
// complete a whole change and would hide the moment when the ad is closed but the cover is still
// fading.
TEST_F(LifecycleTest, AContinueWhoseAdClosesAtOnceWaitsForTheCoverAndThenGoesOn) {
    StartRun(Defs::DIFFICULTY_TYPE::normal);
    w.Main()->WalkOneRoom(true);
    Die();
    ASSERT_TRUE(w.Main()->gameOver.OnPushRetry());
    // Time passes frame by frame: the ad is over as soon as the dummy scene starts, but the cover of
    // the change into it is still fading out then.
    for (int32_t frame = 0; frame < 60 && w.MainSceneEntries() < 2; ++frame) {
        // The loader moves first, then the persistent components, then the dummy scene, which
        // exists only while it is current. The loop ends at the second entry into the main scene,
        // StartRun having made the first, and gives up after 60 frames.
        w.loader.Frame(LifecycleWorld::FRAME_SECONDS);
        w.persistent.Update(LifecycleWorld::FRAME_SECONDS);
        if (w.Continue()) w.Continue()->Update();
    }
    EXPECT_EQ(w.Current(), "main scene");
    EXPECT_EQ(w.MainSceneEntries(), 2);
    // It asked while the cover was still going, and again after.
    EXPECT_TRUE(w.s.log.Contains("dummy -> main scene (interstitial closed) ignored"));
}

// Neither room is a checkpoint, so there is no continue file to start from. The retry still comes
// back to the main scene, but with the fresh run: HPMax 20 without a bonus, and HP 20 rather than
// the 4 set before.
TEST_F(LifecycleTest, ContinuingBeforeAnyCheckpointKeepsTheFreshRun) {
    StartRun(Defs::DIFFICULTY_TYPE::normal);
    w.Main()->WalkOneRoom();
    w.Main()->player.HP = 4;
    w.Main()->WalkOneRoom();
    Die();
    ASSERT_TRUE(w.Main()->gameOver.OnPushRetry());
    w.Frames(3);
    ASSERT_EQ(w.Current(), "main scene");
    EXPECT_EQ(w.Main()->dungeon.position, 0);
    EXPECT_EQ(w.Main()->player.HPMax, 20);
    EXPECT_EQ(w.Main()->player.HP, 20);
    EXPECT_FALSE(w.HasFile(SaveDataType::forContinue));
}

TEST_F(LifecycleTest, GivingUpOnNormalThroughTheMenuContinuesFromTheCheckpoint) {
    StartRun(Defs::DIFFICULTY_TYPE::normal);
    w.Main()->WalkOneRoom(true);
    w.Main()->WalkOneRoom();
    w.Main()->menu.Activate();
    // OnRestart only says which action the difficulty calls for: CallContinue on normal,
    // CallRestart on hard. The change itself begins when that action is called, and this still
    // works after the menu has closed.
    EXPECT_EQ(w.Main()->menu.OnRestart(), MenuSceneChanges::RestartAction::CallContinue);
    w.Main()->menu.Deactivate();  // the release of the press closes the menu; the balloon stays
    ASSERT_TRUE(w.Main()->menu.CallContinue());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("dummy"), 3.0f));
    w.Frames(3);
    ASSERT_EQ(w.Current(), "main scene");
    // The checkpoint lies after the first room, so the second room is lost and the position goes
    // back from 2 to 1.
    EXPECT_EQ(w.Main()->dungeon.position, 1);
    EXPECT_EQ(w.Main()->player.HPMax, 23);
}

TEST_F(LifecycleTest, GivingUpAHardRunStartsAFreshOneAndTheTitleOffersNoLoadUntilItsFirstRoom) {
    StartRun(Defs::DIFFICULTY_TYPE::hard, Defs::JOB_TYPE::tourist);
    w.Main()->WalkOneRoom();
    w.Main()->WalkOneRoom();
    ASSERT_TRUE(w.HasFile(SaveDataType::autoSave));
    w.Main()->menu.Activate();
    ASSERT_EQ(w.Main()->menu.OnRestart(), MenuSceneChanges::RestartAction::CallRestart);
    ASSERT_TRUE(w.Main()->menu.CallRestart());
    // Removed as soon as the restart is accepted. If it stayed, the title could load the run that
    // was given up.
    EXPECT_FALSE(w.HasFile(SaveDataType::autoSave));
    EXPECT_EQ(LastFade(), std::make_pair(std::string("main scene"), 3.0f));
    w.Frames(2);
    // The change goes from the main scene to the main scene, so the current name proves nothing;
    // the count of entries shows that it was made anew.
    ASSERT_EQ(w.MainSceneEntries(), 2);
    EXPECT_EQ(w.Main()->dungeon.position, 0);
    EXPECT_EQ(w.Main()->player.job, Defs::JOB_TYPE::tourist);
    EXPECT_EQ(w.Main()->player.difficulty, Defs::DIFFICULTY_TYPE::hard);

    ASSERT_TRUE(w.Main()->menu.OnTitle());
    w.Frames(1);
    EXPECT_FALSE(w.Title()->IsLoadButtonShown());
    // With no automatic save the press itself is refused too, not just hidden, and it leaves no
    // load pending.
    EXPECT_FALSE(w.Title()->OnGameLoad());
    EXPECT_THAT(w.loader.PendingLoads(), IsEmpty());
}

// On hard the retry goes straight to the main scene. It passes neither the dummy scene nor its
// advertisement, hence 0 requests, and HPMax stays at 20 because the checkpoint's file is not
// used.
TEST_F(LifecycleTest, RetryAfterDeathOnHardStartsAFreshRunWithTheSameSettings) {
    StartRun(Defs::DIFFICULTY_TYPE::hard, Defs::JOB_TYPE::rogue);
    w.Main()->WalkOneRoom(true);  // a checkpoint on hard writes a continue file that is never used
    w.Main()->WalkOneRoom();
    Die();
    ASSERT_TRUE(w.Main()->gameOver.OnPushRetry());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("main scene"), 3.0f));
    w.Frames(3);
    ASSERT_EQ(w.MainSceneEntries(), 2);
    EXPECT_EQ(w.Main()->player.job, Defs::JOB_TYPE::rogue);
    EXPECT_EQ(w.Main()->dungeon.position, 0);
    EXPECT_EQ(w.Main()->player.HPMax, 20);
    EXPECT_EQ(w.s.ads.requests, 0);
}

TEST_F(LifecycleTest, TheGameOverTitleLeavesNoRunToLoad) {
    StartRun(Defs::DIFFICULTY_TYPE::normal);
    w.Main()->WalkOneRoom();
    Die();
    ASSERT_TRUE(w.Main()->gameOver.OnPushTitle());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("title"), 3.0f));
    w.Frames(1);
    EXPECT_FALSE(w.Title()->IsLoadButtonShown());
}

TEST_F(LifecycleTest, AWonNormalRunHoldsTheEndingsButtonsUntilTheClosingTextIsIn) {
    StartRun(Defs::DIFFICULTY_TYPE::normal);
    w.Main()->WalkOneRoom();
    w.persistent.GetSaveLoadManager().ClearSaveData(SaveDataType::autoSave);  // as the won run does
    ASSERT_TRUE(w.Main()->ChooseRunWon());
    // A won run can be chosen once; the second call is refused and does not ask for another fade.
    EXPECT_FALSE(w.Main()->ChooseRunWon());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("ending"), 1.0f));
    w.loader.Settle();
    ASSERT_EQ(w.Current(), "ending");
    EndingManager& ending = w.Ending()->manager;
    // Seen before the ending's first world frame: on normal the buttons are already held, so a
    // press made in that moment cannot skip the closing text.
    EXPECT_TRUE(ending.IsTransition());
    EXPECT_FALSE(ending.OnPushReturn());
    EXPECT_FALSE(ending.OnPushStats());

    // The text is still invisible after 100 frames, past 0.7 but not finished after 250, and full
    // after 270. The buttons are held through all of this and come free only at the full value.
    w.Frames(100);
    EXPECT_EQ(w.Ending()->text.Alfa(), 0.0f);
    w.Frames(150);
    EXPECT_GT(w.Ending()->text.Alfa(), 0.7f);
    EXPECT_TRUE(ending.IsOperated());
    w.Frames(20);
    EXPECT_EQ(w.Ending()->text.Alfa(), FadeInNormalText::maxAlfa);
    EXPECT_FALSE(ending.IsOperated());

    ASSERT_TRUE(ending.OnPushStats());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("stat"), 3.0f));
    w.Frames(1);
    ASSERT_EQ(w.Current(), "stat");
    ASSERT_TRUE(w.Stat()->OnReturn());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("ending"), 3.0f));
    // Settle runs no world frames, so a full text here cannot come from a second fade-in; it was
    // set when the scene was made. The ending is fetched again because the earlier reference
    // belongs to the visit before.
    w.loader.Settle();
    ASSERT_EQ(w.Current(), "ending");
    // Back from the statistics the text is there at once and the buttons respond.
    EXPECT_EQ(w.Ending()->text.Alfa(), FadeInNormalText::maxAlfa);
    EXPECT_FALSE(w.Ending()->manager.IsFromStatsUI());
    ASSERT_TRUE(w.Ending()->manager.OnPushReturn());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("title"), 1.0f));
    w.Frames(1);
    EXPECT_FALSE(w.Title()->IsLoadButtonShown());
}

TEST_F(LifecycleTest, AWonHardRunOpensTheEndingWithItsButtonsReadyAndNoClosingText) {
    StartRun(Defs::DIFFICULTY_TYPE::hard);
    ASSERT_TRUE(w.Main()->ChooseRunWon());
    // Longer than the 270 frames in which the text comes in on normal, so an alpha of 0 means that
    // it is not coming at all, not that it is late.
    w.Frames(300);
    ASSERT_EQ(w.Current(), "ending");
    EXPECT_EQ(w.Ending()->text.Alfa(), 0.0f);
    EXPECT_FALSE(w.Ending()->manager.IsOperated());
    ASSERT_TRUE(w.Ending()->manager.OnPushStats());
    w.Frames(1);
    ASSERT_TRUE(w.Stat()->OnReturn());
    w.Frames(1);
    EXPECT_EQ(w.Ending()->text.Alfa(), 0.0f);
    EXPECT_TRUE(w.Ending()->manager.OnPushReturn());
}

// The title begins to load as soon as the history is entered and waits there. Going back uses that
// load, so nothing is pending afterwards; a second press on back is refused.
TEST_F(LifecycleTest, TheHistoryGoesBackToTheTitleThatLoadedBehindIt) {
    ASSERT_TRUE(w.Title()->OnHistory());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("history"), 3.0f));
    w.Frames(1);
    ASSERT_EQ(w.Current(), "history");
    EXPECT_THAT(w.loader.PendingLoads(), ElementsAre("title"));
    ASSERT_TRUE(w.History()->OnBack());
    EXPECT_FALSE(w.History()->OnBack());
    EXPECT_EQ(LastFade(), std::make_pair(std::string("title"), 3.0f));
    w.Frames(1);
    EXPECT_EQ(w.Current(), "title");
    EXPECT_THAT(w.loader.PendingLoads(), IsEmpty());
}

// Compares addresses, not contents: the same two objects have to be there after three scene
// changes. The statistics keep the run's difficulty, and their game time goes on growing outside
// the main scene.
TEST_F(LifecycleTest, ThePersistentComponentsOutliveEverySceneChangeAndTheClockRunsThroughThem) {
    SaveLoadManager* const save = &w.persistent.GetSaveLoadManager();
    StatisticsManager* const statistics = &w.persistent.GetStatisticsManager();
    StartRun(Defs::DIFFICULTY_TYPE::hard);
    const float atStart = statistics->GetData().gameTime;
    ASSERT_TRUE(w.Main()->ChooseRunWon());
    w.Frames(10);
    ASSERT_TRUE(w.Ending()->manager.OnPushStats());
    w.Frames(10);
    EXPECT_EQ(&w.persistent.GetSaveLoadManager(), save);
    EXPECT_EQ(&w.persistent.GetStatisticsManager(), statistics);
    EXPECT_EQ(statistics->GetData().difficulty, Defs::DIFFICULTY_TYPE::hard);
    EXPECT_GT(statistics->GetData().gameTime, atStart);
    EXPECT_TRUE(w.s.log.Contains("LogIN"));  // the achievements signed in once, before the first scene
}

// This button does not change the scene, so it has no guard against a second press: both presses
// show the screen, and the title's other buttons stay free.
TEST_F(LifecycleTest, TheAchievementsButtonOpensTheServicesScreenWithoutLeavingTheTitle) {
    w.Title()->OnAchievements();
    w.Title()->OnAchievements();
    EXPECT_EQ(w.s.gameServices.screensShown, 2);
    EXPECT_FALSE(w.Title()->IsOperated());
    EXPECT_TRUE(w.loader.FadeRequests().empty());
}

// Reaches a scene directly, as its own change would.
void Reach(LifecycleWorld& w, const std::string& scene) {
    // Goes there without a button, then runs a frame so that the scene has started before the test
    // presses anything.
    w.loader.LoadSceneImmediate(scene);
    w.Frames(1);
}

std::function<void(LifecycleWorld&)> MainSceneOn(Defs::DIFFICULTY_TYPE difficulty) {
    return [difficulty](LifecycleWorld& w) {
        // Stored before the load, since the run takes its difficulty when the scene is made. The
        // difficulty is captured by value because the returned function is called after this one
        // has returned.
        w.s.preferences.SetInt("SETTING_DIFFICULTY", static_cast<int32_t>(difficulty));
        Reach(w, "main scene");
    };
}

std::function<void(LifecycleWorld&)> SceneOf(const std::string& scene) {
    // Captures a copy of the name; the string made for the argument is gone by the time the
    // table's rows are run.
    return [scene](LifecycleWorld& w) { Reach(w, scene); };
}

// Every button that changes the scene: a second press while the change is under way does nothing,
// and the one change goes to its scene at its rate.
TEST(LifecycleGuardTest, EverySceneChangingButtonIgnoresASecondPress) {
    using D = Defs::DIFFICULTY_TYPE;
    // One button: reach brings its screen up, press returns whether a change began, and to and
    // rate describe the single fade expected from it.
    struct Row {
        std::string name;
        std::function<void(LifecycleWorld&)> reach;
        std::function<bool(LifecycleWorld&)> press;
        std::string to;
        float rate;
    };
    // The difficulty decides where some buttons lead, so the game over retry has two rows: dummy
    // on normal, main scene on maniac.
    const Row rows[] = {
        {"title start", SceneOf("title"), [](LifecycleWorld& w) { return w.Title()->OnGameStart(); }, "gamesetting",
         1.5f},
        {"title load",
         [](LifecycleWorld& w) {
             // The booted title was made without a save, so the file is planted first and the
             // title entered again. One byte is enough for the button; the row ends before a main
             // scene would read it.
             w.PlantFile(SaveDataType::autoSave, {0});
             Reach(w, "title");
         },
         [](LifecycleWorld& w) { return w.Title()->OnGameLoad(); }, "main scene", 3.0f},
        {"title history", SceneOf("title"), [](LifecycleWorld& w) { return w.Title()->OnHistory(); }, "history", 3.0f},
        {"settings decide", SceneOf("gamesetting"), [](LifecycleWorld& w) { return w.Setting()->OnPushDecide(); },
         "gamestart", 3.0f},
        {"settings cancel", SceneOf("gamesetting"), [](LifecycleWorld& w) { return w.Setting()->OnPushCancel(); },
         "title", 3.0f},
        {"start", SceneOf("gamestart"), [](LifecycleWorld& w) { return w.GameStart()->OnPushStart(); }, "main scene",
         3.0f},
        {"menu title", MainSceneOn(D::normal), [](LifecycleWorld& w) { return w.Main()->menu.OnTitle(); }, "title",
         3.0f},
        {"menu continue", MainSceneOn(D::normal), [](LifecycleWorld& w) { return w.Main()->menu.CallContinue(); },
         "dummy", 3.0f},
        {"menu give up", MainSceneOn(D::hard), [](LifecycleWorld& w) { return w.Main()->menu.CallRestart(); },
         "main scene", 3.0f},
        {"game over title", MainSceneOn(D::maniac), [](LifecycleWorld& w) { return w.Main()->gameOver.OnPushTitle(); },
         "title", 3.0f},
        {"game over continue", MainSceneOn(D::normal),
         [](LifecycleWorld& w) { return w.Main()->gameOver.OnPushRetry(); }, "dummy", 3.0f},
        {"game over retry", MainSceneOn(D::maniac), [](LifecycleWorld& w) { return w.Main()->gameOver.OnPushRetry(); },
         "main scene", 3.0f},
        {"run won", MainSceneOn(D::hard), [](LifecycleWorld& w) { return w.Main()->ChooseRunWon(); }, "ending", 1.0f},
        {"ending return", SceneOf("ending"), [](LifecycleWorld& w) { return w.Ending()->manager.OnPushReturn(); },
         "title", 1.0f},
        {"ending statistics", SceneOf("ending"), [](LifecycleWorld& w) { return w.Ending()->manager.OnPushStats(); },
         "stat", 3.0f},
        {"statistics return", SceneOf("stat"), [](LifecycleWorld& w) { return w.Stat()->OnReturn(); }, "ending", 3.0f},
        {"history back", SceneOf("history"), [](LifecycleWorld& w) { return w.History()->OnBack(); }, "title", 3.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LifecycleWorld w;
        w.Boot();
        row.reach(w);
        // Counted after reach, so that only the fades of the presses are measured.
        const size_t before = w.loader.FadeRequests().size();
        EXPECT_TRUE(row.press(w));
        EXPECT_FALSE(row.press(w));
        // The change runs to its end while the screen is still there (the new scene is not started
        // here): with no cover in the way any more, only the screen's own guard refuses the press.
        w.loader.onActivated = nullptr;
        w.loader.Settle();
        EXPECT_EQ(w.Current(), row.to);
        EXPECT_FALSE(row.press(w));
        ASSERT_EQ(w.loader.FadeRequests().size(), before + 1);
        EXPECT_EQ(w.loader.FadeRequests().back().scene, row.to);
        EXPECT_EQ(w.loader.FadeRequests().back().rate, row.rate);
    }
}

// A fade without a scene change covers the title here. The loader turns the press down, and the
// title must not mark itself as operated for it, or its buttons would stay dead once the cover is
// gone.
TEST(LifecycleGuardTest, APressThatMetAFadingCoverIsNotLostForLater) {
    LifecycleWorld w;
    w.Boot();
    ASSERT_TRUE(w.loader.FadeWithCallback([] {}, 3.0f, FadeColor::Black()));
    EXPECT_FALSE(w.Title()->OnHistory());
    EXPECT_FALSE(w.Title()->IsOperated());
    EXPECT_THAT(w.loader.LoadRequests(), IsEmpty());
    w.loader.Settle();
    EXPECT_TRUE(w.Title()->OnHistory());
}

TEST(LifecycleGuardTest, ALoadPressRefusedByAFadingCoverReservesNothing) {
    LifecycleWorld w;
    w.Boot();
    MainSceneOn(Defs::DIFFICULTY_TYPE::normal)(w);
    // Five rooms set the saved run well apart from a fresh one: a reservation left by the refused
    // press would show as position 5 instead of 0.
    for (int32_t room = 0; room < 5; ++room) w.Main()->WalkOneRoom();
    Reach(w, "title");
    ASSERT_TRUE(w.Title()->IsLoadButtonShown());
    ASSERT_TRUE(w.loader.FadeWithCallback([] {}, 3.0f, FadeColor::Black()));
    EXPECT_FALSE(w.Title()->OnGameLoad());
    w.loader.Settle();
    // A new run now must not pick up a load nobody asked for.
    Reach(w, "main scene");
    // A reserved run replaces the fresh one a frame after the scene starts, so the check waits
    // past that point.
    w.Frames(2);
    EXPECT_EQ(w.Main()->dungeon.position, 0);
}

// The save may go only once the change has been accepted. Deleting it first would cost the player
// the run on a press that did nothing. The same press after the cover is gone is accepted and
// removes the file.
TEST(LifecycleGuardTest, AGiveUpRefusedByAFadingCoverKeepsTheAutomaticSave) {
    LifecycleWorld w;
    w.Boot();
    w.s.preferences.SetInt("SETTING_DIFFICULTY", static_cast<int32_t>(Defs::DIFFICULTY_TYPE::hard));
    w.loader.LoadSceneImmediate("main scene");
    w.Frames(1);
    w.Main()->WalkOneRoom();
    ASSERT_TRUE(w.HasFile(SaveDataType::autoSave));
    ASSERT_TRUE(w.loader.FadeWithCallback([] {}, 3.0f, FadeColor::Black()));
    EXPECT_FALSE(w.Main()->menu.CallRestart());
    EXPECT_TRUE(w.HasFile(SaveDataType::autoSave));
    w.loader.Settle();
    EXPECT_TRUE(w.Main()->menu.CallRestart());
    EXPECT_FALSE(w.HasFile(SaveDataType::autoSave));
}

}  // namespace
}  // namespace qb
