/*
 * Pins down the timing and the refusals of the screenless scene loader that the other flow tests
 * rely on. A held load waits at the ready point until a fade has covered the screen, then its
 * scene is activated and the cover fades out again. Frame advances this by a given time, while
 * Settle runs it until nothing more can move. Loads share one queue and only one fade can be under
 * way.
 */
#include "host/null/NullSceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Phase = NullSceneLoader::Phase;

TEST(NullSceneLoaderTest, TheCoverTakesOneOverTheRateSecondsAndTheSceneChangesBehindIt) {
    struct Case {
        float rate;
        // Seconds that leave the cover just under 0.99: at rate 1.5, 0.62 seconds give 0.93.
        float justShort;
        // Seconds in total that reach it: at rate 1.5, 0.67 seconds give 1.005.
        float enough;
    };
    // Full cover (0.99) after 0.99 / rate seconds.
    for (const Case c : {Case{1.0f, 0.95f, 1.0f}, Case{1.5f, 0.62f, 0.67f}, Case{3.0f, 0.31f, 0.34f}}) {
        SCOPED_TRACE(c.rate);
        NullSceneLoader loader;
        ASSERT_TRUE(loader.FadeToLoaded(loader.LoadSceneHeld("title"), c.rate, FadeColor::Black()));
        loader.Frame(c.justShort);
        EXPECT_THAT(loader.Activations(), IsEmpty());
        EXPECT_EQ(loader.CurrentPhase(), Phase::FadingIn);
        // Only the remainder is passed, so that both frames together add up to enough.
        loader.Frame(c.enough - c.justShort);
        EXPECT_THAT(loader.Activations(), ElementsAre("title"));
        EXPECT_EQ(loader.CurrentSceneName(), "title");
        // The cover then fades out at the same rate.
        loader.Frame(c.enough);
        EXPECT_EQ(loader.CurrentPhase(), Phase::Idle);
        EXPECT_EQ(loader.CoverOpacity(), 0.0f);
    }
}

TEST(NullSceneLoaderTest, AHeldSceneIsActivatedOnlyOnceItsLoadHasPassedTheReadyPoint) {
    NullSceneLoader loader;
    loader.SetLoadsReadyAtOnce(false);
    const auto load = loader.LoadSceneHeld("main scene");
    ASSERT_TRUE(loader.FadeToLoaded(load, 3.0f, FadeColor::Black()));
    // Settle has to return here although the change is unfinished: the cover is full and stays up,
    // waiting for the load.
    loader.Settle();
    EXPECT_EQ(loader.CurrentPhase(), Phase::FadingIn);
    EXPECT_EQ(loader.CoverOpacity(), 1.0f);
    // Just under the 0.9 at which a held load counts as ready, so the scene must still not change.
    loader.SetProgress("main scene", 0.89f);
    loader.Settle();
    EXPECT_THAT(loader.Activations(), IsEmpty());
    loader.SetProgress("main scene", 0.9f);
    loader.Settle();
    EXPECT_THAT(loader.Activations(), ElementsAre("main scene"));
    // Activation is what takes the progress from 0.9 to 1.
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(loader.CurrentPhase(), Phase::Idle);
}

TEST(NullSceneLoaderTest, AFadeAskedForWhileAnotherIsUnderWayIsRefusedUntilTheCoverIsGone) {
    NullSceneLoader loader;
    ASSERT_TRUE(loader.FadeToLoaded(loader.LoadSceneHeld("title"), 1.0f, FadeColor::Black()));
    EXPECT_FALSE(loader.FadeWithCallback([] {}, 1.0f, FadeColor::Black()));
    loader.Frame(1.0f);  // covered: the title is activated and the cover starts to fade out
    ASSERT_EQ(loader.CurrentPhase(), Phase::FadingOut);
    EXPECT_FALSE(loader.FadeWithCallback([] {}, 1.0f, FadeColor::Black()));
    loader.Frame(1.0f);
    EXPECT_TRUE(loader.FadeWithCallback([] {}, 1.0f, FadeColor::Black()));
    EXPECT_EQ(loader.RefusedFades(), 2);
    // Refused fades leave no request behind: of the four asked for, the first and the last are
    // listed and the middle two are only counted as refused.
    EXPECT_EQ(loader.FadeRequests().size(), 2u);
}

TEST(NullSceneLoaderTest, LoadsAreBuiltInTurnSoAnUnusedHeldLoadKeepsTheNextAtZero) {
    NullSceneLoader loader;
    const auto first = loader.LoadSceneHeld("title");
    const auto second = loader.LoadSceneHeld("history");
    // A held load stops at 0.9 until it is activated, and until then it blocks the queue for those
    // after it.
    EXPECT_EQ(first->Progress(), 0.9f);
    EXPECT_EQ(second->Progress(), 0.0f);
    ASSERT_TRUE(loader.FadeToLoaded(second, 3.0f, FadeColor::Black()));
    loader.Settle();
    EXPECT_THAT(loader.Activations(), IsEmpty());  // waits behind the held title for ever
    // The way out by activating the first load is closed as well, because the fade for the second
    // still holds the cover.
    EXPECT_FALSE(loader.FadeToLoaded(first, 3.0f, FadeColor::Black()));
    // A failed load leaves the queue, so the history scene can be built and the waiting cover
    // finishes its change.
    loader.FailLoad("title");
    loader.Settle();
    EXPECT_THAT(loader.Activations(), ElementsAre("history"));
}

TEST(NullSceneLoaderTest, AFailedLoadKeepsTheCurrentSceneAndTheCoverGoes) {
    NullSceneLoader loader;
    loader.LoadSceneImmediate("title");
    loader.Settle();
    const auto load = loader.LoadSceneHeld("ending");
    loader.FailLoad("ending");
    EXPECT_TRUE(load->Failed());
    // The fade is accepted even though its load has already failed; the cover runs its course and
    // goes without activating anything.
    ASSERT_TRUE(loader.FadeToLoaded(load, 1.0f, FadeColor::Black()));
    loader.Settle();
    EXPECT_EQ(loader.CurrentSceneName(), "title");
    EXPECT_EQ(loader.CurrentPhase(), Phase::Idle);
}

TEST(NullSceneLoaderTest, ACallbackFadeRunsItsCallbackOnceAtFullCover) {
    NullSceneLoader loader;
    int32_t calls = 0;
    ASSERT_TRUE(loader.FadeWithCallback([&] { ++calls; }, 2.0f, FadeColor{1.0f, 1.0f, 1.0f}));
    // At rate 2 this gives a cover of 0.8, short of 0.99; the further 0.1 seconds bring it to 1.0.
    loader.Frame(0.4f);
    EXPECT_EQ(calls, 0);
    loader.Frame(0.1f);
    EXPECT_EQ(calls, 1);
    loader.Settle();
    EXPECT_EQ(calls, 1);
    // A callback fade leads to no scene, so its request carries an empty name.
    EXPECT_THAT(loader.FadeRequests().front().scene, IsEmpty());
    EXPECT_EQ(loader.FadeRequests().front().color, (FadeColor{1.0f, 1.0f, 1.0f}));
}

TEST(NullSceneLoaderTest, AChangeWithoutCoverHappensAtTheNextFrameAndTheSceneStartsThen) {
    NullSceneLoader loader;
    std::vector<std::string> started;
    loader.onActivated = [&](const std::string& name) { started.push_back(name); };
    loader.LoadSceneImmediate("title");
    EXPECT_THAT(started, IsEmpty());
    EXPECT_EQ(loader.CurrentSceneName(), "");
    // No time needs to pass: the frame itself makes the change, and the handler is not called from
    // inside LoadSceneImmediate.
    loader.Frame(0.0f);
    EXPECT_THAT(started, ElementsAre("title"));
    EXPECT_THAT(loader.FadeRequests(), IsEmpty());
}

TEST(NullSceneLoaderTest, AnUnknownSceneOrAForeignLoadIsRefusedLoudly) {
    // With a list of names given, the loader accepts only those scenes, so a misspelt name fails
    // at the call.
    NullSceneLoader loader({"title", "history"});
    EXPECT_THROW(loader.LoadSceneHeld("titel"), std::invalid_argument);
    EXPECT_THROW(loader.LoadSceneImmediate("main"), std::invalid_argument);
    NullSceneLoader other;
    // The name is valid here, but the load belongs to another loader, whose queue this one does
    // not run.
    EXPECT_THROW(loader.FadeToLoaded(other.LoadSceneHeld("title"), 1.0f, FadeColor::Black()), std::invalid_argument);
}

TEST(NullSceneLoaderTest, ASceneThatKeepsChangingSceneStopsSettleWithAnError) {
    NullSceneLoader loader;
    // Each activation asks for the next change, so the loader never comes to rest and Settle must
    // give up instead of looping for ever.
    loader.onActivated = [&](const std::string&) { loader.LoadSceneImmediate("title"); };
    loader.LoadSceneImmediate("title");
    EXPECT_THROW(loader.Settle(), std::logic_error);
}

}  // namespace
}  // namespace qb
