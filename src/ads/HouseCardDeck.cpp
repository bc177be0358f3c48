/*
 * Works out the card for a show number from that number alone, keeping no state between calls.
 */
#include "ads/HouseCardDeck.h"

namespace qb {

namespace {
constexpr int32_t CARDS_PER_ROUND = 3;  // tip, feature, credits
}

HouseCard HouseCardDeck::Card(int32_t n) const {
    using ID = AdText::TextID;
    // Show 7 is in round 2 at position 1, a feature: CardFeature1 + 2 % 3 is CardFeature3.
    const int32_t round = n / CARDS_PER_ROUND;
    switch (n % CARDS_PER_ROUND) {
        case 0: {
            const int32_t tipCount = static_cast<int32_t>(tips.Texts().size());
            // An empty tips table would mean a modulo by zero; its card gets an empty body
            // instead.
            const int32_t tip = tipCount > 0 ? round % tipCount : 0;
            return {HouseCard::Kind::Tip, texts.Get(ID::CardTipHeading),
                    tipCount > 0 ? tips.Get(tips.Slots()[static_cast<size_t>(tip)].id, texts.Language()) : ""};
        }
        case 1: {
            const auto feature = static_cast<ID>(static_cast<int32_t>(ID::CardFeature1) + round % AdText::FEATURE_COUNT);
            return {HouseCard::Kind::Feature, texts.Get(ID::CardFeatureHeading), texts.Get(feature)};
        }
        default: return {HouseCard::Kind::Credits, texts.Get(ID::CardCreditsHeading), texts.Get(ID::CardCredits)};
    }
}

}  // namespace qb
