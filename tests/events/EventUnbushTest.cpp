/*
 * Checks that surviving one ambush opens the second choice of later ones: the unbushed flag is
 * held after the first fight, and the next showing then allows the escape. Repeated ambushes keep
 * a single flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/EventFixtures.h"
#include "events/EventUnbush.h"

namespace qb {
namespace {

using Defs::EVENT_FLAG;
using ::testing::ElementsAre;

TEST(EventUnbushTest, OnlyAnAdventurerAmbushedBeforeCanEscape) {
    test::EventWorld world;
    world.Show<EventUnbush>(2);
    EXPECT_FALSE(world.Button(1).pushable);
    ASSERT_TRUE(world.Push(0));
    EXPECT_THAT(world.player().GetEventFlags(), ElementsAre(EVENT_FLAG::unbushed));

    world.Show<EventUnbush>(2);
    EXPECT_TRUE(world.Button(1).pushable);
    // Drops the entries of both showings and the fight, leaving only what the escape itself does.
    world.game.calls.clear();
    ASSERT_TRUE(world.Push(1));
    EXPECT_THAT(world.game.calls, ElementsAre("move"));
}

TEST(EventUnbushTest, MeetingASecondAmbushKeepsOneFlag) {
    test::EventWorld world;
    for (int32_t i = 0; i < 2; ++i) {
        world.Show<EventUnbush>(2);
        ASSERT_TRUE(world.Push(0));
    }
    EXPECT_THAT(world.player().GetEventFlags(), ElementsAre(EVENT_FLAG::unbushed));
    EXPECT_THAT(world.enemies.calls, ElementsAre("random 2 other 2", "random 2 other 2"));
}

}  // namespace
}  // namespace qb
