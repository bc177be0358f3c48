#pragma once

#include <functional>
#include <string>

#include "ads/AdText.h"
#include "ads/AdsManager.h"
#include "flow/IInterstitialAdComponent.h"
#include "host/services/IClock.h"
#include "host/services/ILog.h"
#include "host/services/IPreferenceStore.h"

namespace qb {

// The request side of the advertisements ("AdManager"): the pace of the full-screen ads (every other
// request shows one), the day without them after a rewarded video watched to its end, and whether the
// rewarded video may be offered. Made when the app starts and kept across every scene.
class AddIDGetter final : public IInterstitialAdComponent {
public:
    static constexpr const char* OBJECT_NAME = "AdManager";
    static constexpr const char* AD_SHOW_COUNT_KEY = "AD_SHOW_COUNT";
    static constexpr const char* REMOVE_AD_DATE_KEY = "REMOVE_AD_DATE";
    static constexpr int32_t AD_SHOW_COUNT_DEFAULT = 1;
    static constexpr int64_t REMOVE_AD_SECONDS = 24 * 60 * 60;

    struct Parts {
        AdsManager& ads;
        IPreferenceStore& preferences;
        const IClock& clock;
        const AdText& texts;
        ILog& log;
    };

    explicit AddIDGetter(const Parts& collaborators) : parts(collaborators) {}

    // Start-up, before the network side starts.
    void Start();

    // --- IInterstitialAdComponent ---
    void RequestInterstitialAd(std::function<void()> actionOnClose) override;

    bool IsAdRemoved() const;
    bool IsAbleToShowRewardAd(std::string& disableReason) const;
    void ShowRewardAd();
    bool IsRewardAdNeedLoad() const { return false; }
    // Full-screen ads pause for one day from now.
    void RemoveAdOneday();

private:
    void RunActionOnClose();

    Parts parts;
    std::function<void()> actionOnClose;
    // The damaged "REMOVE_AD_DATE" last reported, so that the window asking every frame logs it once.
    mutable std::string reportedBadDate;
};

}  // namespace qb
