/*
 * Checks how AdsManager chooses between an interstitial and a video network and how it reports the
 * end of an ad. Both networks are scripted: a test sets their answers and failures, then plays
 * their part by calling the listener or event target the manager registered. ManagerWorld joins
 * them to an in-memory log and collects the results its callbacks receive. The tests call Started
 * before they ask for an ad.
 */
#include "ads/AdsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "host/null/MemoryLog.h"

namespace qb {
namespace {

using ::testing::ElementsAre;

// An interstitial network whose every answer the test sets.
struct ScriptedInterstitial final : IInterstitialAdNetwork {
    void Initialize() override {
        if (failStart) throw std::runtime_error("no network");
    }
    void Preload() override { ++preloads; }
    bool IsPreloaded() const override {
        if (failAsk) throw std::runtime_error("asked too early");
        return preloaded;
    }
    void Show() override {
        // Counted before the throw, so a failed attempt is counted too.
        ++shows;
        if (failShow) throw std::runtime_error("cannot show");
    }
    void SendEventsTo(IInterstitialEventTarget& t) override { target = &t; }

    bool failStart = false, failAsk = false, failShow = false, preloaded = true;
    int32_t preloads = 0, shows = 0;
    IInterstitialEventTarget* target = nullptr;
};

struct ScriptedVideo final : IVideoAdNetwork {
    void Initialize(const std::string& id, bool test) override {
        gameId = id;
        testMode = test;
    }
    void AddListener(IVideoAdListener& l) override { listener = &l; }
    bool IsReady(const std::string&) const override { return ready; }
    // Only records the placement; the ad goes on until the test reports its end through the
    // listener.
    void Show(const std::string& placement) override { shown.push_back(placement); }

    bool ready = true;
    std::string gameId;
    // Starts as true, so the false expected after start-up can only come from the Initialize call.
    bool testMode = true;
    IVideoAdListener* listener = nullptr;
    std::vector<std::string> shown;
};

struct ManagerWorld {
    ManagerWorld() : manager(interstitial, video, log, {"game-1"}) {}
    void Started() { manager.Start(); }
    void ShowFullScreen() {
        manager.ShowInterstatial([this](ShowResult r) { results.push_back(r); });
    }
    // The video network has shown one ad, so the interstitial network is asked first.
    void AfterOneVideo() {
        ShowFullScreen();
        // Goes through the registered listener, so Started has to come before this helper.
        video.listener->OnVideoAdFinished(AdsManager::VIDEO_PLACEMENT, ShowResult::Finished);
        // Both records are emptied so that later checks see only what the test itself causes.
        results.clear();
        video.shown.clear();
    }

    // Members are built in this order, so the networks and the log exist before the manager that
    // is given them, and they outlive it on destruction.
    ScriptedInterstitial interstitial;
    ScriptedVideo video;
    MemoryLog log;
    AdsManager manager;
    std::vector<ShowResult> results;
};

TEST(AdsManagerTest, StartsTheVideoNetworkWithTheGamesIdentifierOutOfTestModeEvenWhenTheOtherFails) {
    ManagerWorld w;
    // The exception from Initialize has to be caught and logged by the manager, or the video
    // network would never be started.
    w.interstitial.failStart = true;
    w.Started();
    EXPECT_EQ(w.video.gameId, "game-1");
    EXPECT_FALSE(w.video.testMode);
    EXPECT_EQ(w.video.listener, &w.manager);
    EXPECT_TRUE(w.log.Contains("[AdsManager]interstitial network failed to start: no network"));
    EXPECT_TRUE(w.log.Contains("[AdsManager]initialization started"));
}

TEST(AdsManagerTest, TheInterstitialNetworkWaitsForTheFirstVideo) {
    ManagerWorld w;
    w.Started();
    w.ShowFullScreen();
    // The scripted interstitial reports itself preloaded from the beginning, so only the lack of
    // an earlier video keeps it from being used.
    EXPECT_EQ(w.interstitial.shows, 0);
    EXPECT_THAT(w.video.shown, ElementsAre("video"));
    w.video.listener->OnVideoAdFinished("video", ShowResult::Skipped);
    EXPECT_THAT(w.results, ElementsAre(ShowResult::Skipped));
    EXPECT_TRUE(w.manager.VideoAdShown());

    w.results.clear();
    w.ShowFullScreen();
    EXPECT_EQ(w.interstitial.shows, 1);
    EXPECT_TRUE(w.results.empty()) << "the interstitial's end comes as its event";
    w.interstitial.target->OnInterstitialEvent("SHOWNINTER");
    EXPECT_TRUE(w.results.empty());
    // The event name has a prefix here, so comparing the whole text with "HIDDENINTER" would miss
    // it, while "SHOWNINTER" must end nothing.
    w.interstitial.target->OnInterstitialEvent("onHIDDENINTER");
    EXPECT_THAT(w.results, ElementsAre(ShowResult::Finished));
}

TEST(AdsManagerTest, AnInterstitialThatCannotBeShownFinishesAtOnceAndTheNextIsPreloaded) {
    ManagerWorld w;
    w.Started();
    w.AfterOneVideo();
    w.interstitial.failShow = true;
    // Compared as a difference, because the steps before this may already have preloaded.
    const int32_t preloadsBefore = w.interstitial.preloads;
    w.ShowFullScreen();
    // A failed show is reported as Finished, not Failed, so the caller simply goes on.
    EXPECT_THAT(w.results, ElementsAre(ShowResult::Finished));
    EXPECT_EQ(w.interstitial.preloads, preloadsBefore + 1);
    EXPECT_THAT(w.log.Errors(), ElementsAre("[AdsManager]error occured", "[AdsManager]cannot show"));
}

TEST(AdsManagerTest, AnInterstitialNetworkThatFailsToAnswerLeavesTheAdToTheVideoNetwork) {
    ManagerWorld w;
    w.Started();
    w.AfterOneVideo();
    // The exception now comes from IsPreloaded, before anything is shown, so the video network can
    // still take the ad; when Show itself throws, the request ends instead.
    w.interstitial.failAsk = true;
    w.ShowFullScreen();
    EXPECT_THAT(w.video.shown, ElementsAre("video"));
    EXPECT_EQ(w.log.Count(ILog::Level::Error), 1);
}

TEST(AdsManagerTest, AVideoErrorDuringAFullScreenAdEndsItOnceAsFailed) {
    ManagerWorld w;
    w.Started();
    w.ShowFullScreen();
    w.video.listener->OnVideoAdError("decoder died");
    // The error has already used up the callback, so this late end event must find nothing left to
    // tell.
    w.video.listener->OnVideoAdFinished("video", ShowResult::Failed);
    EXPECT_THAT(w.results, ElementsAre(ShowResult::Failed)) << "told once, not twice";
}

TEST(AdsManagerTest, ARewardedPlacementThatIsNotReadyReleasesTheGuard) {
    ManagerWorld w;
    w.Started();
    w.video.ready = false;
    w.manager.ShowRewardedAd([&](ShowResult r) { w.results.push_back(r); });
    // A guard still held here would make the manager refuse the second request below.
    EXPECT_FALSE(w.manager.AdShowing());
    EXPECT_TRUE(w.video.shown.empty());
    EXPECT_TRUE(w.log.Contains("[AdsManager]rewardedVideo not ready"));
    w.video.ready = true;
    w.manager.ShowRewardedAd([&](ShowResult r) { w.results.push_back(r); });
    EXPECT_TRUE(w.manager.AdShowing());
    w.video.listener->OnVideoAdFinished("rewardedVideo", ShowResult::Finished);
    // One entry for two requests: the one that was not ready released the guard without calling
    // its callback.
    EXPECT_THAT(w.results, ElementsAre(ShowResult::Finished));
    EXPECT_FALSE(w.manager.AdShowing());
}

}  // namespace
}  // namespace qb
