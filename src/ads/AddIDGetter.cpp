#include "ads/AddIDGetter.h"

#include <utility>

#include "ads/AdRemoveDate.h"

namespace qb {

void AddIDGetter::Start() {
    parts.log.Info("AdLoadStarted");
    parts.log.Info("[Ads Inited]");
}

void AddIDGetter::RequestInterstitialAd(std::function<void()> onClose) {
    actionOnClose = std::move(onClose);
    if (IsAdRemoved()) {
        RunActionOnClose();
        return;
    }
    const int32_t count = parts.preferences.GetInt(AD_SHOW_COUNT_KEY, AD_SHOW_COUNT_DEFAULT);
    // Stored before the ad or the action runs, so that a request made from inside the action already
    // reads the new parity.
    // Modulo as arithmetic has it, so that a damaged negative count still reads as a parity.
    const int32_t parity = ((count % 2) + 2) % 2;
    parts.preferences.SetInt(AD_SHOW_COUNT_KEY, 1 - parity);
    if (parity != 0) {
        RunActionOnClose();
        return;
    }
    parts.ads.ShowInterstatial([this](ShowResult) { RunActionOnClose(); });
}

bool AddIDGetter::IsAdRemoved() const {
    if (!parts.preferences.HasKey(REMOVE_AD_DATE_KEY)) return false;
    const std::string stored = parts.preferences.GetString(REMOVE_AD_DATE_KEY);
    const auto when = AdRemoveDate::FromText(stored);
    if (!when) {
        if (stored != reportedBadDate) {
            parts.log.Warning(std::string("[AdsManager]") + REMOVE_AD_DATE_KEY + " is not a date: \"" + stored + "\"");
            reportedBadDate = stored;
        }
        return false;
    }
    const int64_t since = AdRemoveDate::SecondsBetween(*when, parts.clock.Now());
    // A date in the future (the clock was set back) does not pause the ads.
    return since >= 0 && since <= REMOVE_AD_SECONDS;
}

bool AddIDGetter::IsAbleToShowRewardAd(std::string& disableReason) const {
    if (!IsAdRemoved()) {
        disableReason.clear();
        return true;
    }
    disableReason = parts.texts.Get(AdText::TextID::AdRemoved);
    return false;
}

void AddIDGetter::ShowRewardAd() {
    parts.ads.ShowRewardedAd([this](ShowResult result) {
        if (result == ShowResult::Finished) RemoveAdOneday();
    });
}

void AddIDGetter::RemoveAdOneday() {
    parts.preferences.SetString(REMOVE_AD_DATE_KEY, AdRemoveDate::ToText(parts.clock.Now()));
}

void AddIDGetter::RunActionOnClose() {
    if (!actionOnClose) return;
    std::function<void()> action = std::exchange(actionOnClose, nullptr);
    action();
}

}  // namespace qb
