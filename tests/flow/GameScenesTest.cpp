#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifecycleWorld.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A front end's screens attach when a scene's rules are made and detach before they go.
TEST(GameScenesTest, AFrontEndHearsEachSceneAfterItsRulesAreMadeAndBeforeTheyGo) {
    test::LifecycleWorld w;
    std::vector<std::string> heard;
    w.registry.onEntered = [&](const std::string& name) {
        heard.push_back("enter " + name + (w.registry.Title() || w.registry.History() ? " with rules" : ""));
    };
    w.registry.onLeaving = [&](const std::string& name) {
        heard.push_back("leave " + name + (w.registry.Title() || w.registry.History() ? " with rules" : ""));
    };
    w.Boot();
    ASSERT_TRUE(w.Title()->OnHistory());
    w.Frames(1);
    EXPECT_EQ(w.registry.Current(), "history");
    EXPECT_THAT(heard, ElementsAre("enter title with rules", "leave title with rules", "enter history with rules"));
}

// The history holds the title's load for its way back; once used, nothing is held.
TEST(GameScenesTest, TheLoadsAScenesHoldsForItsWayOutAreNamedUntilUsed) {
    test::LifecycleWorld w;
    w.Boot();
    EXPECT_THAT(w.registry.HeldLoads(), IsEmpty());
    ASSERT_TRUE(w.Title()->OnHistory());
    w.Frames(1);
    const auto held = w.registry.HeldLoads();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->SceneName(), "title");
    ASSERT_TRUE(w.History()->OnBack());
    w.Frames(1);
    EXPECT_EQ(w.Current(), "title");
    EXPECT_THAT(w.registry.HeldLoads(), IsEmpty());
    EXPECT_THAT(w.loader.PendingLoads(), IsEmpty());
}

}  // namespace
}  // namespace qb
