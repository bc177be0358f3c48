/*
 * Checks that the relic container keeps duplicates and their order, and that a trip through JSON
 * restores both along with the used state.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "player/PlayerRelicContainer.h"

namespace qb {
namespace {

TEST(PlayerRelicContainerTest, HoldsTheSameIdentifierSeveralTimesAndStoresThemInOrder) {
    RelicData catalogue;
    // Places each record at the position of its own identifier.
    for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
        RelicParameter p;
        p.ID = static_cast<Defs::RELICS>(i);
        catalogue.RelicParameterList.push_back(p);
    }
    PlayerRelicContainer relics;
    EXPECT_TRUE(relics.GetItems().empty());
    relics.GetItems().push_back(std::make_shared<Relic>(catalogue.At(Defs::RELICS::getSale)));
    relics.GetItems().push_back(std::make_shared<Relic>(catalogue.At(Defs::RELICS::getSale)));
    relics.GetItems().push_back(std::make_shared<Relic>(catalogue.At(Defs::RELICS::phoenix)));
    // Only the phoenix is spent, so the loaded list must carry the flag at index 2.
    relics.GetItems()[2]->SetUsed();
    const auto back = PlayerRelicContainer::FromJson(relics.ToJson(), catalogue);
    ASSERT_EQ(back.GetItems().size(), 3u);
    EXPECT_EQ(back.GetItems()[0]->GetRelicID(), Defs::RELICS::getSale);
    EXPECT_EQ(back.GetItems()[1]->GetRelicID(), Defs::RELICS::getSale);
    EXPECT_FALSE(back.GetItems()[2]->GetRemainEffect());
    EXPECT_TRUE(relics.ToJson().contains("Items"));
}

}  // namespace
}  // namespace qb
