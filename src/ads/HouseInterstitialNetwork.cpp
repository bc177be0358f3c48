/*
 * Plays the interstitial network with house cards: Initialize, Preload, then Show, which reports
 * shown at once and hidden when the view closes the card.
 */
#include "ads/HouseInterstitialNetwork.h"

#include <stdexcept>

namespace qb {

void HouseInterstitialNetwork::Preload() {
    if (!initialized) throw std::runtime_error("the house interstitial network is not initialised");
    preloaded = mode != StandInAdMode::none;
}

void HouseInterstitialNetwork::Show() {
    if (!preloaded) throw std::runtime_error("no house card is preloaded");
    // Cleared before the failure below, so a failed Show also uses up the preload.
    preloaded = false;
    if (mode == StandInAdMode::fail) throw std::runtime_error("the house card could not be shown (--ads fail)");
    const HouseCard card = deck.Card(shown++);
    Send(SHOWN_EVENT);
    view.ShowCard(card, [this] { Send(HIDDEN_EVENT); });
}

void HouseInterstitialNetwork::Send(const char* text) {
    if (target) target->OnInterstitialEvent(text);
}

}  // namespace qb
