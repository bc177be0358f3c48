#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/EventFixtures.h"
#include "events/EventLastBossDefeatedHard.h"

namespace qb {
namespace {

using Defs::DIFFICULTY_TYPE;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(EventLastBossDefeatedHardTest, VictoryLoadsTheEndingBehindAOneSecondFade) {
    test::EventWorld world;
    world.Show<EventLastBossDefeatedHard>(7);
    EXPECT_EQ(world.window.Content().eventTitle, "Victory!");
    EXPECT_EQ(world.Button(0).choiceTitle, "Victory!");
    EXPECT_EQ(world.Button(0).choiceDesc, "");
    ASSERT_TRUE(world.Push(0));
    EXPECT_THAT(world.ending.loads, ElementsAre("ending"));
    EXPECT_THAT(world.ending.fades, ElementsAre(1.0f));
    EXPECT_EQ(world.ending.handlers.size(), 1u);
    EXPECT_THAT(world.game.calls, ElementsAre("event"));
    EXPECT_FALSE(world.window.IsOpen());
}

// The handler waits for the ending, starts the normal transition on normal difficulty only, and is
// gone after the ending in every case.
TEST(EventLastBossDefeatedHardTest, TheEndingStartsItsNormalTransitionOnlyOnNormal) {
    struct Case { DIFFICULTY_TYPE difficulty; std::vector<std::string> transitions; };
    for (const Case& c : {Case{DIFFICULTY_TYPE::normal, {"ending"}}, Case{DIFFICULTY_TYPE::hard, {}},
                          Case{DIFFICULTY_TYPE::maniac, {}}}) {
        SCOPED_TRACE(Defs::ToString(c.difficulty));
        test::EventWorld world;
        world.ending.difficulty = c.difficulty;
        world.Show<EventLastBossDefeatedHard>(7);
        ASSERT_TRUE(world.Push(0));
        world.ending.SceneLoaded("dummy");
        EXPECT_THAT(world.ending.transitions, IsEmpty());
        EXPECT_EQ(world.ending.handlers.size(), 1u);
        world.ending.SceneLoaded("ending");
        EXPECT_EQ(world.ending.transitions, c.transitions);
        EXPECT_THAT(world.ending.handlers, IsEmpty());
    }
}

// The handler reaches only the route, so it still works after the main scene and its events are gone.
TEST(EventLastBossDefeatedHardTest, TheHandlerOutlivesTheSceneThatRegisteredIt) {
    test::FakeEndingRoute route;
    {
        auto world = std::make_unique<test::EventWorld>(Defs::JOB_TYPE::tourist, DIFFICULTY_TYPE::hard, 0, &route);
        world->Show<EventLastBossDefeatedHard>(7);
        ASSERT_TRUE(world->Push(0));
    }
    route.SceneLoaded("ending");
    EXPECT_THAT(route.transitions, ElementsAre("ending"));
    EXPECT_THAT(route.handlers, IsEmpty());
}

}  // namespace
}  // namespace qb
