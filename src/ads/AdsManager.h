#pragma once

#include <functional>
#include <string>

#include "ads/IInterstitialAdNetwork.h"
#include "ads/IVideoAdNetwork.h"
#include "host/services/ILog.h"

namespace qb {

// The network side of the advertisements: which network shows a full-screen ad, the rewarded video,
// and what the two networks report back. Made when the app starts and kept across every scene.
class AdsManager final : public IVideoAdListener, public IInterstitialEventTarget {
public:
    static constexpr const char* OBJECT_NAME = "AdsManager";
    static constexpr const char* VIDEO_PLACEMENT = "video";
    static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";

    using OnFinished = std::function<void(ShowResult)>;

    struct Settings {
        std::string videoGameId;  // the game's identifier at the video network
    };

    AdsManager(IInterstitialAdNetwork& interstitial, IVideoAdNetwork& video, ILog& log, Settings settings);

    // Start-up: the interstitial network first (initialised, one ad preloaded, its events sent here; a
    // failure there is logged and start-up goes on), then the video network with this as its listener.
    void Start();

    // A full-screen ad: the interstitial network's once the video network has shown one since the app
    // started, else the video placement, else finished at once.
    void ShowInterstatial(OnFinished onFinished);
    // The rewarded video; ignored while one is being shown.
    void ShowRewardedAd(OnFinished onFinished);

    bool AdShowing() const { return adShowing; }
    bool VideoAdShown() const { return videoAdShown; }

    // --- IVideoAdListener ---
    void OnVideoAdReady(const std::string& placement) override;
    void OnVideoAdStarted(const std::string& placement) override;
    void OnVideoAdFinished(const std::string& placement, ShowResult result) override;
    void OnVideoAdError(const std::string& message) override;

    // --- IInterstitialEventTarget ---
    const std::string& ObjectName() const override { return objectName; }
    void OnInterstitialEvent(const std::string& text) override;

private:
    bool TryInterstitialNetwork();
    void ShowVideoPlacement();
    void PreloadNext();
    // The waiting caller is told once; a second report of the same ad finds nobody waiting.
    void Report(ShowResult result);

    IInterstitialAdNetwork& interstitial;
    IVideoAdNetwork& video;
    ILog& log;
    Settings settings;
    std::string objectName = OBJECT_NAME;
    bool adShowing = false;
    bool videoAdShown = false;
    OnFinished onFinished;
};

}  // namespace qb
