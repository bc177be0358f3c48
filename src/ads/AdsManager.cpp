/*
 * Chooses between two advertisement networks and brings their reports back to the one caller
 * waiting in `onFinished`. A full-screen request tries the interstitial network, then the video
 * placement; a rewarded request uses the video network alone. Results arrive through the listener
 * methods, possibly before a network's Show has returned, and end in Report. `videoAdShown` opens
 * the way to the interstitial network, while `adShowing` guards the rewarded video only.
 */
#include "ads/AdsManager.h"

#include <exception>
#include <utility>

namespace qb {

namespace {
constexpr const char* TAG = "[AdsManager]";

std::string Tagged(const std::string& text) { return TAG + text; }
}  // namespace

AdsManager::AdsManager(IInterstitialAdNetwork& interstitialNetwork, IVideoAdNetwork& videoNetwork, ILog& logSink,
                       Settings adSettings)
    : interstitial(interstitialNetwork), video(videoNetwork), log(logSink), settings(std::move(adSettings)) {}

void AdsManager::Start() {
    try {
        // Heard before the first preload, so that no event of it is lost if the preload fails.
        interstitial.SendEventsTo(*this);
        interstitial.Initialize();
        interstitial.Preload();
    } catch (const std::exception& e) {
        log.Error(Tagged(std::string("interstitial network failed to start: ") + e.what()));
    }
    // Outside the try block, so videos still start when the interstitial network has failed.
    video.Initialize(settings.videoGameId, false);
    video.AddListener(*this);
    log.Info(Tagged("initialization started"));
}

void AdsManager::ShowInterstatial(OnFinished finished) {
    // Stored before a network is asked, because a failing Show can report back at once.
    onFinished = std::move(finished);
    log.Info(Tagged("Ad allowed"));
    if (TryInterstitialNetwork()) return;
    ShowVideoPlacement();
}

bool AdsManager::TryInterstitialNetwork() {
    try {
        // `videoAdShown` is set by any finished report, even a skipped, failed or rewarded one;
        // until then full-screen requests go to the video placement.
        if (!videoAdShown || !interstitial.IsPreloaded()) return false;
    } catch (const std::exception& e) {
        log.Error(Tagged(std::string("interstitial network: ") + e.what()));
        return false;
    }
    log.Info(Tagged("interstitial ad shown"));
    try {
        interstitial.Show();
    } catch (const std::exception& e) {
        log.Error(Tagged("error occured"));
        log.Error(Tagged(e.what()));
        // After a failed Show no hidden event may come, so the caller is released here. The
        // request counts as handled and does not fall back to the video.
        Report(ShowResult::Finished);
    }
    PreloadNext();
    return true;
}

void AdsManager::ShowVideoPlacement() {
    if (!video.IsReady(VIDEO_PLACEMENT)) {
        log.Info(Tagged("not set"));
        // Finished rather than Failed: with nothing to show, the caller simply goes on.
        Report(ShowResult::Finished);
        return;
    }
    log.Info(Tagged("video ad shown"));
    video.Show(VIDEO_PLACEMENT);
}

void AdsManager::ShowRewardedAd(OnFinished finished) {
    if (adShowing) {
        log.Info(Tagged("Ad Showing"));
        return;
    }
    onFinished = std::move(finished);
    adShowing = true;
    log.Info(Tagged("Check Ad Ready"));
    if (!video.IsReady(REWARDED_PLACEMENT)) {
        log.Info(Tagged(std::string(REWARDED_PLACEMENT) + " not ready"));
        adShowing = false;
        // Dropped without a call, so no reward is given; with the flag cleared as well, the next
        // request is not refused.
        onFinished = nullptr;
        return;
    }
    log.Info(Tagged(std::string(REWARDED_PLACEMENT) + " ready"));
    video.Show(REWARDED_PLACEMENT);
}

void AdsManager::OnVideoAdReady(const std::string& placement) { log.Info(Tagged("ready " + placement)); }

void AdsManager::OnVideoAdStarted(const std::string& placement) { log.Info(Tagged("started " + placement)); }

void AdsManager::OnVideoAdFinished(const std::string& placement, ShowResult result) {
    log.Info(Tagged("finished " + placement + " " + std::string(ShowResultName(result))));
    Report(result);
    adShowing = false;
    videoAdShown = true;
}

void AdsManager::OnVideoAdError(const std::string& message) {
    log.Error(Tagged("error " + message));
    adShowing = false;
    // A full-screen ad that errors instead of finishing would leave its caller waiting at a black
    // screen for good: it counts as failed.
    Report(ShowResult::Failed);
}

void AdsManager::OnInterstitialEvent(const std::string& text) {
    log.Info(Tagged(text));
    // Other events are only logged; the hidden event releases the caller and fetches the next ad.
    if (text.find(IInterstitialAdNetwork::HIDDEN_EVENT) == std::string::npos) return;
    Report(ShowResult::Finished);
    PreloadNext();
}

void AdsManager::PreloadNext() {
    try {
        interstitial.Preload();
    } catch (const std::exception& e) {
        log.Error(Tagged(std::string("interstitial network: ") + e.what()));
    }
}

void AdsManager::Report(ShowResult result) {
    if (!onFinished) return;
    // Emptied before the call, so the callback may start another ad and leave its own callback
    // here.
    OnFinished finished = std::exchange(onFinished, nullptr);
    finished(result);
}

}  // namespace qb
