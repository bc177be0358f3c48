/*
 * Checks the route into the ending scene: who is told about loaded scenes, which scene may be
 * requested, and that a won run leaves no handler registered. The last two tests go through a
 * booted game, while the first calls the route directly.
 */
#include "flow/EndingRoute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LifecycleWorld.h"
#include "events/ChoiceLastBossDefeatedHard.h"

namespace qb {
namespace {

using ::testing::ElementsAre;

class EndingRouteTest : public ::testing::Test {
protected:
    test::LifecycleWorld w;
    EndingRoute& route = w.route;
};

TEST_F(EndingRouteTest, EveryHandlerHearsTheLoadedSceneEvenOneThatRemovesItself) {
    std::vector<std::string> heard;
    // The id is known only after registration, so the handler shares a slot that is filled in
    // afterwards.
    auto first = std::make_shared<IEndingRoute::HandlerId>(0);
    *first = route.AddSceneLoadedHandler([&, first](const std::string& name) {
        heard.push_back("first " + name);
        route.RemoveSceneLoadedHandler(*first);
    });
    route.AddSceneLoadedHandler([&](const std::string& name) { heard.push_back("second " + name); });
    route.OnSceneLoaded("ending");
    route.OnSceneLoaded("title");
    // The first handler removes itself during the call, yet the second must still hear that same
    // scene.
    EXPECT_THAT(heard, ElementsAre("first ending", "second ending", "second title"));
    EXPECT_EQ(route.HandlerCount(), 1u);
}

TEST_F(EndingRouteTest, OnlyTheEndingIsReachedThisWayAtItsOwnRate) {
    w.Boot();
    EXPECT_THROW(route.LoadSceneBehindFade("title", 1.0f), std::invalid_argument);
    route.LoadSceneBehindFade("ending", 3.0f);
    // The requested 3.0 is only logged; the loader receives the route's own rate of 1.0.
    EXPECT_TRUE(w.s.log.Contains("[EndingRoute] a cover of 3.000000 s was asked for"));
    ASSERT_EQ(w.loader.FadeRequests().size(), 1u);
    EXPECT_EQ(w.loader.FadeRequests()[0].scene, "ending");
    EXPECT_EQ(w.loader.FadeRequests()[0].rate, 1.0f);
}

TEST_F(EndingRouteTest, AfterAWonHardRunTheEndingStartsFreeAndTheChoicesHandlerIsGone) {
    // Left behind, the handler would hold the buttons of the next normal run's ending twice over.
    w.Boot();
    w.s.preferences.SetInt("SETTING_DIFFICULTY", 1);
    w.loader.LoadSceneImmediate("main scene");
    w.Frames(1);
    ASSERT_TRUE(w.Main()->ChooseRunWon());
    w.Frames(1);
    ASSERT_EQ(w.Current(), "ending");
    EXPECT_FALSE(w.Ending()->manager.IsTransition());
    // The count is zero only if the handler registered for the win was removed again.
    EXPECT_EQ(route.HandlerCount(), 0u);
}

}  // namespace
}  // namespace qb
