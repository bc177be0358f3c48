/*
 * Follows the guardian event from the choice to fight to the treasure that comes after it. The
 * fight reserves an EventGuardianWin before it starts the battle; entered later, that event pays
 * out its prizes. A second test makes sure the random pool cannot produce it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/ChoiceGuardianBattle.h"
#include "events/EventFixtures.h"
#include "events/EventGuardian.h"
#include "events/EventGuardianWin.h"

namespace qb {
namespace {

using ::testing::ElementsAre;

TEST(EventGuardianTest, TheFightReservesTheTreasureEventPreparedAtTheRoomsRank) {
    test::EventWorld world;
    const auto guardian = world.Show<EventGuardian>(3);
    // Taken before the press, so that its enemy can be compared with the one handed to the battle.
    const auto fight = std::dynamic_pointer_cast<ChoiceGuardianBattle>(guardian->GetChoices()[1]);
    ASSERT_TRUE(world.Push(1));
    EXPECT_THAT(world.game.calls, ElementsAre("event", "reserve", "battle"));
    EXPECT_EQ(world.game.enemy, fight->GetEnemy());

    const auto treasure = std::dynamic_pointer_cast<EventGuardianWin>(world.game.reserved);
    ASSERT_NE(treasure, nullptr);
    EXPECT_FALSE(world.window.IsOpen());

    // Opened later, when the game returns to walking after the battle's rewards.
    world.game.EnterRandomEvent(world.game.reserved);
    EXPECT_EQ(world.window.Content().eventTitle, "Treasure Guardian");
    EXPECT_EQ(world.window.Content().eventDesc, "Leaving a roar, the guardian falls down.");
    ASSERT_EQ(world.window.Content().choiceButtons.size(), 1u);
    EXPECT_EQ(world.Button(0).choiceTitle, "Reached out your hand");
    EXPECT_EQ(world.Button(0).choiceDesc, "You get a treasure.");
    ASSERT_TRUE(world.Push(0));
    EXPECT_THAT(world.prizes.calls, ElementsAre("good 3 3"));
    EXPECT_EQ(world.game.calls.back(), "reward");
    EXPECT_EQ(world.game.rewards, world.prizes.last);
}

TEST(EventGuardianTest, TheTreasureEventIsNeverDrawnFromThePool) {
    test::EventWorld world;
    const EventGuardianWin treasure(world.context());
    // Three separate barriers are checked: a weight of 0 gives it no share of a draw, it refuses
    // each rank tried, and the pool holds no instance of it.
    EXPECT_EQ(treasure.GetRatio(), 0);
    for (const int32_t rank : {1, 3, 9}) EXPECT_FALSE(treasure.IsHappen(world.player(), rank));
    for (const auto& ev : world.manager.GetEvents()) {
        EXPECT_EQ(dynamic_cast<const EventGuardianWin*>(ev.get()), nullptr);
    }
}

}  // namespace
}  // namespace qb
