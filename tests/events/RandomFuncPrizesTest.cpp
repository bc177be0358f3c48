/*
 * Checks that the curse prize is drawn only among the elemental curses the player lacks, and that
 * the random source is not touched when none is left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/RandomFuncPrizes.h"
#include "player/PlayerFixtures.h"

namespace qb {
namespace {

using Defs::RELICS;

// Keeps the order of the player's relic list, so the comparison also requires a new relic to be
// added at the end.
std::vector<RELICS> RelicIds(const Player& p) {
    std::vector<RELICS> ids;
    for (const auto& r : p.GetCharacterRelics()) ids.push_back(r->GetRelicID());
    return ids;
}

TEST(RandomFuncPrizesTest, TheElementalsCurseIsOneOfTheCursesNotYetHeld) {
    test::PlayerWorld world;
    world.StartRun(Defs::JOB_TYPE::tourist);
    RandomFuncPrizes prizes(world.randomFunc, world.objManager);
    world.player().AddRelic(world.NewRelic(RELICS::curse_fire));
    world.random.Push(1);  // of the two left: ice, thunder
    prizes.AddElementalCurseRelic(world.player());
    EXPECT_EQ(RelicIds(world.player()), (std::vector{RELICS::curse_fire, RELICS::curse_thunder}));
    EXPECT_EQ(world.random.History().back().b, 2);
}

TEST(RandomFuncPrizesTest, WithEveryCurseHeldNothingIsGivenAndNothingDrawn) {
    test::PlayerWorld world;
    world.StartRun(Defs::JOB_TYPE::tourist);
    RandomFuncPrizes prizes(world.randomFunc, world.objManager);
    for (const RELICS r : {RELICS::curse_fire, RELICS::curse_ice, RELICS::curse_thunder})
        world.player().AddRelic(world.NewRelic(r));
    prizes.AddElementalCurseRelic(world.player());
    EXPECT_EQ(world.player().GetCharacterRelics().size(), 3u);
    // The history covers the whole test, so starting the run and adding relics by hand must not
    // draw either.
    EXPECT_TRUE(world.random.History().empty());
}

}  // namespace
}  // namespace qb
