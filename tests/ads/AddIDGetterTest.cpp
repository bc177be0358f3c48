/*
 * Checks AddIDGetter through AdsWorld: which requests show an ad, how a rewarded video pauses the
 * ads for a day, and what the reward button is told. Each case builds a new world, so stored
 * counts, pause dates and the record of shown videos do not carry over. An ad that is showing
 * stays until the test ends it with End or Close, and world.closed counts the requests that have
 * gone on.
 */
#include "ads/AddIDGetter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/AdRemoveDate.h"
#include "ads/AdsWorld.h"

namespace qb::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixes the year and month so that the cases differ only in day and time: At(26, 12, 0, 1) is one
// second past noon on the 26th.
LocalDateTime At(int32_t day, int32_t hour, int32_t minute = 0, int32_t second = 0) {
    return LocalDateTime{2026, 12, day, hour, minute, second};
}

// A missing count acts like an odd one: the first request stores 0 and shows nothing, the second
// finds 0, shows an ad and stores 1.
TEST(AddIDGetterTest, TwoContinuesOnAFreshInstallShowNoAdAndThenOne) {
    AdsWorld world;
    world.Request();
    EXPECT_EQ(world.closed, 1) << "the first request shows nothing and goes on at once";
    EXPECT_FALSE(world.AnythingShowing());
    EXPECT_EQ(world.ShowCount(), 0);

    world.Request();
    EXPECT_EQ(world.closed, 1) << "the second request waits for its ad";
    ASSERT_TRUE(world.videoView.IsPlaying()) << "before any video has been shown, the video network serves it";
    EXPECT_THAT(world.videoView.placements, ElementsAre("video"));
    world.videoView.End(ShowResult::Finished);
    EXPECT_EQ(world.closed, 2);
    EXPECT_EQ(world.ShowCount(), 1);
}

TEST(AddIDGetterTest, AnyStoredCountIsReadAsItsParityAndTheNextIsZeroOrOne) {
    struct Case {
        int32_t stored;
        bool shows;
        int32_t next;
    };
    // An even count shows an ad and stores 1, an odd one shows nothing and stores 0, so 7 becomes
    // 0 and not 8. The negative rows matter because -1 % 2 is -1 in C++, and a test for a
    // remainder of 1 would take -1 for even.
    for (const Case c : {Case{0, true, 1}, {1, false, 0}, {7, false, 0}, {-2, true, 1}, {-1, false, 0}}) {
        SCOPED_TRACE(c.stored);
        AdsWorld world;
        world.preferences.SetInt(AddIDGetter::AD_SHOW_COUNT_KEY, c.stored);
        world.Request();
        EXPECT_EQ(world.AnythingShowing(), c.shows);
        EXPECT_EQ(world.ShowCount(), c.next);
    }
}

TEST(AddIDGetterTest, OnceTheVideoNetworkHasShownAnAdTheHouseCardServesTheNextOne) {
    AdsWorld world;
    for (int32_t i = 0; i < 2; ++i) world.Request();
    // A skipped video still counts as shown, which is what moves the next due ad to the house
    // card.
    world.videoView.End(ShowResult::Skipped);
    // This is the odd turn: the count is 1 after the video, so the request goes on without an ad
    // and stores 0 for the fourth one.
    world.Request();
    EXPECT_EQ(world.closed, 3);
    EXPECT_FALSE(world.AnythingShowing());

    world.Request();
    ASSERT_TRUE(world.cardView.IsOpen());
    EXPECT_EQ(world.closed, 3);
    world.cardView.Close();
    EXPECT_EQ(world.closed, 4) << "\"HIDDENINTER\" ends the request";
    EXPECT_TRUE(world.log.Contains("[AdsManager]HIDDENINTER"));
    EXPECT_TRUE(world.interstitial.IsPreloaded()) << "the next card is preloaded";
    // Still a single placement, so the fourth request did not reach the video network as well.
    EXPECT_THAT(world.videoView.placements, ElementsAre("video"));
}

TEST(AddIDGetterTest, ARequestDuringThePauseGoesOnAtOnceAndKeepsTheParity) {
    AdsWorld world;
    world.preferences.SetInt(AddIDGetter::AD_SHOW_COUNT_KEY, 0);  // the next request would show an ad
    world.getter.RemoveAdOneday();
    world.clock.Set(At(25, 18));
    world.Request();
    EXPECT_EQ(world.closed, 1);
    EXPECT_FALSE(world.AnythingShowing());
    // If the paused request had flipped the count to 1, the first request after the pause would
    // show nothing.
    EXPECT_EQ(world.ShowCount(), 0);

    world.clock.Set(At(26, 12, 0, 1));  // one day and one second later
    EXPECT_FALSE(world.getter.IsAdRemoved());
    world.Request();
    EXPECT_TRUE(world.videoView.IsPlaying()) << "the parity stored before the pause decides";
    EXPECT_EQ(world.ShowCount(), 1);
}

TEST(AddIDGetterTest, ThePauseLastsExactlyOneDayFromTheVideosEndAndNotBeforeIt) {
    struct Case {
        const char* stored;
        LocalDateTime now;
        bool removed;
    };
    // Both ends of the day belong to the pause: zero seconds and exactly 24 hours after the stored
    // time still count, one second more does not. The year-end row is 23 hours, 59 minutes and 59
    // seconds long, so the difference has to carry across day, month and year. Text that does not
    // parse, including a month of 13, pauses nothing.
    const Case cases[] = {
        {"2026/12/25 12:00:00", At(25, 12), true},
        {"2026/12/25 12:00:00", At(26, 12), true},
        {"2026/12/25 12:00:00", At(26, 12, 0, 1), false},
        {"2026/12/31 23:30:00", LocalDateTime{2027, 1, 1, 23, 29, 59}, true},
        {"2026/12/25 12:00:01", At(25, 12), false},  // the clock was set back
        {"2027/06/01 00:00:00", At(25, 12), false},
        {"not a date", At(25, 12), false},
        {"2026/13/25 12:00:00", At(25, 12), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " at " + AdRemoveDate::ToText(c.now));
        AdsWorld world;
        world.preferences.SetString(AddIDGetter::REMOVE_AD_DATE_KEY, c.stored);
        world.clock.Set(c.now);
        EXPECT_EQ(world.getter.IsAdRemoved(), c.removed);
    }
}

TEST(AddIDGetterTest, ADamagedPauseDateIsReportedOnceAndPausesNothing) {
    AdsWorld world;
    world.preferences.SetString(AddIDGetter::REMOVE_AD_DATE_KEY, "yesterday");
    std::string reason;
    // The button's state is asked repeatedly, as once per frame, so a warning on each call would
    // give three lines here instead of one.
    for (int32_t frame = 0; frame < 3; ++frame) EXPECT_TRUE(world.getter.IsAbleToShowRewardAd(reason));
    EXPECT_EQ(world.log.Warnings().size(), 1u);
    EXPECT_TRUE(world.log.Contains("REMOVE_AD_DATE is not a date: \"yesterday\""));
}

TEST(AddIDGetterTest, TheClockSetBackDoesNotPauseTheAds) {
    AdsWorld world;
    world.getter.RemoveAdOneday();
    world.clock.Set(At(24, 12));
    // An even count makes the next request due, so a playing video can only mean that the pause is
    // not in force.
    world.preferences.SetInt(AddIDGetter::AD_SHOW_COUNT_KEY, 0);
    world.Request();
    EXPECT_TRUE(world.videoView.IsPlaying());
    // Filled beforehand to show that a successful call empties the reason and does not merely
    // leave it alone.
    std::string reason = "stale";
    EXPECT_TRUE(world.getter.IsAbleToShowRewardAd(reason));
    EXPECT_THAT(reason, IsEmpty());
}

TEST(AddIDGetterTest, ARewardedVideoWatchedToItsEndPausesTheAdsForADayFromThen) {
    AdsWorld world;
    world.clock.Set(At(25, 13, 5, 9));
    world.getter.ShowRewardAd();
    ASSERT_THAT(world.videoView.placements, ElementsAre("rewardedVideo"));
    world.videoView.End(ShowResult::Finished);
    // The stored text is the clock's time with padded fields: 13, 5, 9 becomes 13:05:09.
    EXPECT_EQ(world.preferences.GetString(AddIDGetter::REMOVE_AD_DATE_KEY), "2026/12/25 13:05:09");
    EXPECT_TRUE(world.getter.IsAdRemoved());
    EXPECT_FALSE(world.manager.AdShowing());
}

TEST(AddIDGetterTest, ARewardedVideoClosedEarlyOrFailingPausesNothing) {
    for (const ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
        SCOPED_TRACE(std::string(ShowResultName(result)));
        AdsWorld world;
        world.getter.ShowRewardAd();
        world.videoView.End(result);
        // Checks the key itself, since IsAdRemoved would also be false if an unusable date had
        // been written.
        EXPECT_FALSE(world.preferences.HasKey(AddIDGetter::REMOVE_AD_DATE_KEY));
        EXPECT_FALSE(world.getter.IsAdRemoved());
        EXPECT_FALSE(world.manager.AdShowing()) << "the button may be pushed again";
    }
}

TEST(AddIDGetterTest, ASecondPushWhileAVideoPlaysDoesNothing) {
    AdsWorld world;
    world.getter.ShowRewardAd();
    world.getter.ShowRewardAd();
    EXPECT_THAT(world.videoView.placements, ElementsAre("rewardedVideo"));
    EXPECT_TRUE(world.log.Contains("[AdsManager]Ad Showing"));
    // The refused second push must leave the first video's callback in place, or its end would no
    // longer start the pause.
    world.videoView.End(ShowResult::Finished);
    EXPECT_TRUE(world.getter.IsAdRemoved());
}

TEST(AddIDGetterTest, TheReasonTheButtonCannotBeUsedIsInTheCurrentLanguage) {
    AdsWorld world;
    world.getter.RemoveAdOneday();
    std::string reason;
    EXPECT_FALSE(world.getter.IsAbleToShowRewardAd(reason));
    EXPECT_EQ(reason, "Ads are already removed.");
    // The pause is unchanged between the two calls, so the text has to be chosen when the button
    // asks, not when the pause begins.
    world.language.Set(Defs::LANGUAGE::jp);
    EXPECT_FALSE(world.getter.IsAbleToShowRewardAd(reason));
    EXPECT_EQ(reason, "既に広告が消去されています。");
    EXPECT_FALSE(world.getter.IsRewardAdNeedLoad());
}

TEST(AddIDGetterTest, WithNoReadyNetworkADueAdCountsAsFinishedAtOnce) {
    for (const StandInAdMode mode : {StandInAdMode::none, StandInAdMode::fail}) {
        SCOPED_TRACE(static_cast<int32_t>(mode));
        AdsWorld world(mode);
        // Requests one and three show nothing and store 0; two and four are due and store 1. An
        // unserved ad therefore moves the count just as a shown one does.
        for (int32_t i = 0; i < 4; ++i) world.Request();
        EXPECT_EQ(world.closed, 4);
        EXPECT_FALSE(world.AnythingShowing());
        EXPECT_EQ(world.ShowCount(), 1) << "two of the four were due";
        if (mode == StandInAdMode::fail) {
            EXPECT_TRUE(world.log.Contains("[AdsManager]error occured")) << "the house card failed to show";
        } else {
            EXPECT_TRUE(world.log.Contains("[AdsManager]not set"));
        }
        // A rewarded video that could not be served must not earn the pause, although a due
        // full-screen ad counts as finished in the same situation.
        world.getter.ShowRewardAd();
        EXPECT_FALSE(world.manager.AdShowing());
        EXPECT_FALSE(world.preferences.HasKey(AddIDGetter::REMOVE_AD_DATE_KEY));
    }
}

TEST(AddIDGetterTest, StartUpLogsTheRequestSideAndThenTheNetworkSide) {
    AdsWorld world;
    // ElementsAre compares the whole log in order, so an added, missing or moved start-up line
    // fails here.
    EXPECT_THAT(world.log.Lines(), ElementsAre("AdLoadStarted", "[Ads Inited]", "[AdsManager]ready video",
                                               "[AdsManager]ready rewardedVideo", "[AdsManager]initialization started"));
}

}  // namespace
}  // namespace qb::test
