/*
 * Drives the desktop advertisements through a real UI application with no window, feeding it
 * frames and pointer events by hand. Requests go in through the getter, time passes through
 * Seconds, and taps reach whichever screen is in the overlay. The tests read the outcome from the
 * screens, the manager, the log and a counter of finished requests. With working networks an odd
 * request ends at once without an ad and an even one shows an ad, which is why the tests ask in
 * pairs.
 */
#include "ads/screens/DesktopAds.h"

#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "ads/screens/HouseCardLayout.h"
#include "host/ui/NullAudio.h"

namespace qb::test {
namespace {

using ads::DesktopAds;

// The close buttons of both screens sit at the same place.
constexpr ui::Vec2 CLOSE_CENTRE{360.0f, ads::card::CLOSE_TOP + ads::card::CLOSE_SIZE.y / 2.0f};

struct DesktopWorld {
    // The settings give the house card a countdown of 3 s and the house video a length of 6 s; the
    // times in the tests are chosen around these two numbers.
    explicit DesktopWorld(StandInAdMode mode = StandInAdMode::ready, bool autoClose = false)
        : ads({app, ShippedAdTable(), ShippedTextStore().TipsTable(), language, preferences, clock, log},
              DesktopAds::Settings{mode, {3.0f, autoClose}, {6.0f}}) {}

    void Request() {
        ads.Getter().RequestInterstitialAd([this] { ++closed; });
    }
    // Time passes in frames of 0.05 s. Rounding in the running sum may add one frame, so checks
    // stay clear of exact limits or allow a tolerance: one frame is 0.05 / 6, under 0.01 of the
    // video.
    void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.05) app.Frame(0.05);
    }
    // The closing frame has a length of 0 s, so a tap never moves a countdown forward.
    void Tap(ui::Vec2 at) {
        app.Pointer({0, ui::PointerPhase::Down, at});
        app.Pointer({0, ui::PointerPhase::Up, at});
        app.Frame(0.0);
    }

    // Members are constructed in this order, and `ads` is given references to the ones above it,
    // so it has to come after them.
    MemoryLog log;
    ui::NullAudio audio;
    ui::Application app{log, audio};
    FixedLanguageSource language{Defs::LANGUAGE::en};
    MemoryPreferenceStore preferences;
    FixedClock clock{LocalDateTime{2026, 12, 25, 12, 0, 0}};
    DesktopAds ads;
    int32_t closed = 0;
};

TEST(DesktopAdsTest, TheDueAdPlaysTheHouseVideoToItsEndAndThenTheRunGoesOn) {
    DesktopWorld w;
    w.Request();
    w.Request();
    ASSERT_TRUE(w.ads.VideoScreen().IsPlaying());
    EXPECT_NE(w.app.Overlay().Find(ads::HouseVideoScreen::ROOT_NODE), nullptr);
    w.Seconds(3.0);
    // Only the first request is over; the second one's callback is held back until the video ends.
    EXPECT_EQ(w.closed, 1);
    EXPECT_NEAR(w.ads.VideoScreen().Progress(), 0.5f, 0.02f);
    w.Seconds(3.1);
    EXPECT_FALSE(w.ads.VideoScreen().IsPlaying());
    EXPECT_EQ(w.closed, 2);
    EXPECT_TRUE(w.ads.Manager().VideoAdShown());
}

TEST(DesktopAdsTest, TheHouseCardClosesOnlyOnceItsCountdownHasEnded) {
    DesktopWorld w;
    w.Request();
    w.Request();
    // 6.1 s outlast the 6 s video, so it is finished before the next pair of requests, whose
    // second one brings the card.
    w.Seconds(6.1);
    w.Request();
    w.Request();
    ASSERT_TRUE(w.ads.CardScreen().IsOpen());
    auto* countdown = w.app.Overlay().FindAs<ui::Label>("HouseCardCountdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text, "You can close this in 3 s");
    w.Tap(CLOSE_CENTRE);
    EXPECT_TRUE(w.ads.CardScreen().IsOpen()) << "the close button waits for the countdown";
    w.Seconds(3.0);
    EXPECT_TRUE(w.ads.CardScreen().CanClose());
    w.Tap(CLOSE_CENTRE);
    EXPECT_FALSE(w.ads.CardScreen().IsOpen());
    EXPECT_EQ(w.closed, 4);
    EXPECT_TRUE(w.log.Contains("[AdsManager]HIDDENINTER"));
}

TEST(DesktopAdsTest, UnattendedTheHouseCardClosesItselfWhenItsCountdownEnds) {
    DesktopWorld w(StandInAdMode::ready, true);
    w.Request();
    w.Request();
    w.Seconds(6.1);
    w.Request();
    w.Request();
    ASSERT_TRUE(w.ads.CardScreen().IsOpen());
    // 2.9 s and then 0.2 s put the checks on either side of the 3 s countdown, with no tap in
    // between.
    w.Seconds(2.9);
    EXPECT_TRUE(w.ads.CardScreen().IsOpen());
    w.Seconds(0.2);
    EXPECT_FALSE(w.ads.CardScreen().IsOpen());
    EXPECT_EQ(w.closed, 4);
}

TEST(DesktopAdsTest, SkippingTheRewardedVideoLeavesTheAdsAsTheyWere) {
    DesktopWorld w;
    // A rewarded video starts on the first call, without the pace that full-screen ads keep.
    w.ads.Getter().ShowRewardAd();
    ASSERT_TRUE(w.ads.VideoScreen().IsPlaying());
    w.Seconds(1.0);
    w.Tap(CLOSE_CENTRE);
    EXPECT_FALSE(w.ads.VideoScreen().IsPlaying());
    EXPECT_FALSE(w.ads.Getter().IsAdRemoved());
    EXPECT_FALSE(w.ads.Manager().AdShowing());
}

TEST(DesktopAdsTest, AFailingNetworkShowsNothingAndTheRunGoesOnAtOnce) {
    DesktopWorld w(StandInAdMode::fail);
    // No frame is run, so all four callbacks must come within the requests themselves.
    for (int32_t i = 0; i < 4; ++i) w.Request();
    EXPECT_EQ(w.closed, 4);
    EXPECT_FALSE(w.ads.VideoScreen().IsPlaying());
    EXPECT_FALSE(w.ads.CardScreen().IsOpen());
}

}  // namespace
}  // namespace qb::test
