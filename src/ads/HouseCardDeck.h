#pragma once

#include <cstdint>

#include "ads/AdText.h"
#include "ads/HouseCard.h"
#include "text/TextTable.h"

namespace qb {

// The cards the stand-in interstitial network shows, in turn: a tip, a feature, the credits, the next
// tip, the next feature, … Texts are fetched when a card is drawn.
class HouseCardDeck {
public:
    HouseCardDeck(const AdText& adTexts, const TextTable& tipsTable) : texts(adTexts), tips(tipsTable) {}

    // The card of the n-th show (n from 0).
    HouseCard Card(int32_t n) const;

private:
    const AdText& texts;
    const TextTable& tips;
};

}  // namespace qb
