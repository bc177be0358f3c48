/*
 * Checks that a deck deals its cards by index in a repeating round of three, and that their words
 * follow the language source on each call.
 */
#include "ads/HouseCardDeck.h"

#include <gtest/gtest.h>

#include "ads/AdsWorld.h"

namespace qb::test {
namespace {

TEST(HouseCardDeckTest, CardsComeInTurnATipAFeatureAndTheCreditsEachInTheCurrentLanguage) {
    FixedLanguageSource language(Defs::LANGUAGE::en);
    const AdText texts(ShippedAdTable(), language);
    const TextTable& tips = ShippedTextStore().TipsTable();
    const HouseCardDeck deck(texts, tips);

    const HouseCard first = deck.Card(0);
    EXPECT_EQ(first.kind, HouseCard::Kind::Tip);
    EXPECT_EQ(first.heading, "Adventurer's tip");
    EXPECT_EQ(first.body, tips.Get(tips.Slots()[0].id, Defs::LANGUAGE::en));
    EXPECT_EQ(deck.Card(1).kind, HouseCard::Kind::Feature);
    EXPECT_EQ(deck.Card(2).kind, HouseCard::Kind::Credits);
    // Card 3 is position 0 of round 1 (3 / 3 = 1, remainder 0), so it takes the tip of slot 1.
    EXPECT_EQ(deck.Card(3).body, tips.Get(tips.Slots()[1].id, Defs::LANGUAGE::en)) << "the next round, the next tip";
    EXPECT_NE(deck.Card(4).body, deck.Card(1).body) << "and the next feature";

    // The deck and its texts are not rebuilt here, so a language read once at construction would
    // fail the lines below.
    language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(deck.Card(2).heading, "クレジット");
    EXPECT_EQ(deck.Card(0).body, tips.Get(tips.Slots()[0].id, Defs::LANGUAGE::jp));
}

}  // namespace
}  // namespace qb::test
