/*
 * Checks the table of scene changes and the SceneChanger that carries it out. A trigger is looked
 * up in the table, its scene is loaded held, and a black fade at the row's rate activates it; a
 * rate of 0 changes at once without a cover. The other tests cover what happens when a change is
 * already under way, when a button is pressed twice, and when a preloaded scene or a trigger does
 * not fit.
 */
#include "flow/SceneChanger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "flow/SceneChange.h"
#include "host/null/MemoryLog.h"
#include "host/null/NullSceneLoader.h"
#include "rules/NotImplementedError.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using T = SceneTrigger;

struct ExpectedChange {
    SceneTrigger trigger;
    // Compared with the table only. The changer accepts each trigger below from a loader that
    // shows no scene yet, so it does not insist on this one being current.
    std::string from;
    std::string to;
    float rate;  // 0: at once, no cover
};

// The game's changes of scene, written out here a second time so that a slip in either list shows.
const ExpectedChange EXPECTED[] = {
    {T::privacyAccepted, "startup", "title", 0.0f},
    {T::titleStart, "title", "gamesetting", 1.5f},
    {T::titleLoad, "title", "main scene", 3.0f},
    {T::titleHistory, "title", "history", 3.0f},
    {T::settingDecide, "gamesetting", "gamestart", 3.0f},
    {T::settingCancel, "gamesetting", "title", 3.0f},
    {T::gameStartStart, "gamestart", "main scene", 3.0f},
    {T::menuTitle, "main scene", "title", 3.0f},
    {T::menuContinue, "main scene", "dummy", 3.0f},
    {T::menuGiveUp, "main scene", "main scene", 3.0f},
    {T::gameOverTitle, "main scene", "title", 3.0f},
    {T::gameOverContinue, "main scene", "dummy", 3.0f},
    {T::gameOverRetry, "main scene", "main scene", 3.0f},
    {T::continueAdClosed, "dummy", "main scene", 3.0f},
    {T::runWon, "main scene", "ending", 1.0f},
    {T::endingReturn, "ending", "title", 1.0f},
    {T::endingStats, "ending", "stat", 3.0f},
    {T::statReturn, "stat", "ending", 3.0f},
    {T::historyBack, "history", "title", 3.0f},
    {T::historyEntryReturn, "history", "ending", 3.0f},
};

class SceneChangerTest : public ::testing::Test {
protected:
    // The changer is built from the loader and the log, so both have to be declared before it.
    NullSceneLoader loader;
    MemoryLog log;
    SceneChanger scenes{loader, log};
};

TEST_F(SceneChangerTest, EveryTriggerLoadsItsSceneHeldAndFadesInBlackAtItsRate) {
    // The loop only visits the rows written here; the equal sizes make a row added to the game's
    // table alone show up too.
    ASSERT_EQ(SceneChanges().size(), std::size(EXPECTED));
    for (const ExpectedChange& e : EXPECTED) {
        SCOPED_TRACE(e.from + " -> " + e.to);
        const SceneChange& row = FindSceneChange(e.trigger);
        EXPECT_EQ(row.from, e.from);
        // A new loader for each row, because requests and activations pile up and an unfinished
        // change would refuse the next.
        NullSceneLoader fresh;
        SceneChanger changer(fresh, log);
        ASSERT_TRUE(changer.Change(e.trigger));
        if (e.rate == 0.0f) {
            // A change without cover appears in neither list, so its target is proved only by the
            // activation after Settle.
            EXPECT_THAT(fresh.FadeRequests(), IsEmpty());
            EXPECT_THAT(fresh.LoadRequests(), IsEmpty());
        } else {
            EXPECT_THAT(fresh.LoadRequests(), ElementsAre(e.to));
            ASSERT_EQ(fresh.FadeRequests().size(), 1u);
            EXPECT_EQ(fresh.FadeRequests()[0].scene, e.to);
            EXPECT_EQ(fresh.FadeRequests()[0].rate, e.rate);
            EXPECT_EQ(fresh.FadeRequests()[0].color, FadeColor::Black());
        }
        fresh.Settle();
        EXPECT_THAT(fresh.Activations(), ElementsAre(e.to));
    }
}

TEST_F(SceneChangerTest, AChangeAskedForWhileAnotherIsUnderWayLoadsNothingAndSaysSo) {
    ASSERT_TRUE(scenes.Change(T::titleHistory));
    EXPECT_FALSE(scenes.CanChange());
    EXPECT_FALSE(scenes.Change(T::titleStart));
    // The refused change must not even start its load: a held load that no fade ever uses would
    // block the queue for later scenes.
    EXPECT_THAT(loader.LoadRequests(), ElementsAre("history"));
    EXPECT_TRUE(log.Contains("title -> gamesetting (start) ignored: another change of scene is under way"));
    loader.Settle();
    EXPECT_TRUE(scenes.CanChange());
    EXPECT_TRUE(scenes.Change(T::historyBack));
}

TEST_F(SceneChangerTest, TheOperationGuardRefusesASecondPressButNotOneThatOnlyMetAFadingCover) {
    bool isOperated = false;
    EXPECT_TRUE(scenes.TryBeginOperation(isOperated));
    EXPECT_TRUE(isOperated);
    // The flag set by the first press refuses this one, although no change of scene has begun.
    EXPECT_FALSE(scenes.TryBeginOperation(isOperated));

    bool otherScreen = false;
    ASSERT_TRUE(scenes.Change(T::titleHistory));
    EXPECT_FALSE(scenes.TryBeginOperation(otherScreen));
    // A press refused because of the cover leaves the flag alone; otherwise the screen's buttons
    // would stay dead once the cover is gone.
    EXPECT_FALSE(otherScreen);
    loader.Settle();
    EXPECT_TRUE(scenes.TryBeginOperation(otherScreen));
}

TEST_F(SceneChangerTest, AScenePreloadedForOneChangeCannotBeUsedForAnother) {
    const auto title = scenes.Preload(T::historyBack);
    EXPECT_THAT(loader.LoadRequests(), ElementsAre("title"));
    // The held scene is the title, while gameStartStart leads to the main scene.
    EXPECT_THROW(scenes.ChangeToLoaded(T::gameStartStart, title), std::logic_error);
    EXPECT_THROW(scenes.ChangeToLoaded(T::historyBack, nullptr), std::logic_error);
    // The two refusals above did not use up the load, so it still serves the change it was made
    // for.
    EXPECT_TRUE(scenes.ChangeToLoaded(T::historyBack, title));
}

TEST_F(SceneChangerTest, ATriggerWithoutARowIsNotImplemented) {
    // The cast makes a value that has no row in the table; the error has to name its number so
    // that the trigger can be found.
    EXPECT_THAT([] { FindSceneChange(static_cast<SceneTrigger>(99)); },
                ::testing::ThrowsMessage<NotImplementedError>(::testing::HasSubstr("trigger 99")));
}

}  // namespace
}  // namespace qb
