#pragma once

#include <cstdint>

#include "ads/HouseCardDeck.h"
#include "ads/IHouseAdViews.h"
#include "ads/IInterstitialAdNetwork.h"
#include "ads/StandInAdMode.h"

namespace qb {

// The desktop's interstitial network: our own full-screen house cards. Its events reach the target as
// the texts a phone's network sends ("SHOWNINTER", "HIDDENINTER").
class HouseInterstitialNetwork final : public IInterstitialAdNetwork {
public:
    static constexpr const char* SHOWN_EVENT = "SHOWNINTER";

    HouseInterstitialNetwork(StandInAdMode adMode, const HouseCardDeck& cards, IHouseCardView& cardView)
        : mode(adMode), deck(cards), view(cardView) {}

    void Initialize() override { initialized = true; }
    void Preload() override;
    bool IsPreloaded() const override { return preloaded; }
    void Show() override;
    void SendEventsTo(IInterstitialEventTarget& eventTarget) override { target = &eventTarget; }

    int32_t ShownCount() const { return shown; }

private:
    void Send(const char* text);

    StandInAdMode mode;
    const HouseCardDeck& deck;
    IHouseCardView& view;
    IInterstitialEventTarget* target = nullptr;
    bool initialized = false;
    bool preloaded = false;
    int32_t shown = 0;
};

}  // namespace qb
