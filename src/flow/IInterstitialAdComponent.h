#pragma once

#include <functional>

namespace qb {

// The full-screen advertisement as the scenes that may show one ask for it.
class IInterstitialAdComponent {
public:
    virtual ~IInterstitialAdComponent() = default;
    // Asks for a full-screen ad. `actionOnClose` runs once the request is over: when the ad has
    // closed, or at once when none is shown. The caller goes on only then.
    virtual void RequestInterstitialAd(std::function<void()> actionOnClose) = 0;
};

}  // namespace qb
