#pragma once

#include <string>

namespace qb {

// The object the interstitial network sends its events to, by the object's name, as text
// ("HIDDENINTER" when an interstitial has closed).
class IInterstitialEventTarget {
public:
    virtual ~IInterstitialEventTarget() = default;
    virtual const std::string& ObjectName() const = 0;
    virtual void OnInterstitialEvent(const std::string& text) = 0;
};

// The interstitial network. Each operation may throw std::exception when the network fails; the
// caller logs it and goes on without the advertisement.
class IInterstitialAdNetwork {
public:
    static constexpr const char* HIDDEN_EVENT = "HIDDENINTER";

    virtual ~IInterstitialAdNetwork() = default;
    virtual void Initialize() = 0;
    virtual void Preload() = 0;
    virtual bool IsPreloaded() const = 0;
    // The end of the interstitial comes as an event to the target.
    virtual void Show() = 0;
    virtual void SendEventsTo(IInterstitialEventTarget& target) = 0;
};

}  // namespace qb
