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
    // Heard before the world is made, so that it outlives the world's last leaving.
    std::vector<std::string> heard;
    test::LifecycleWorld w;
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

// The registry's one table names every scene of the game once, the start-up scene first.
TEST(GameScenesTest, TheRegistryNamesEachSceneOfTheGameOnce) {
    const std::vector<std::string>& names = GameScenes::Names();
    EXPECT_THAT(names, ElementsAre("startup", "title", "gamesetting", "gamestart", "main scene", "dummy", "ending", "stat", "history"));
    for (const std::string& name : names) EXPECT_TRUE(GameScenes::Knows(name)) << name;
    EXPECT_FALSE(GameScenes::Knows("options"));
    EXPECT_FALSE(GameScenes::Knows(""));
}

// An entry's return gives up the title the history holds, so the ending's load is not kept waiting
// behind it; each entry returns once.
TEST(GameScenesTest, AHistoryEntrysReturnGivesUpTheHeldTitleAndGoesToTheEnding) {
    test::LifecycleWorld w;
    w.Boot();
    ASSERT_TRUE(w.Title()->OnHistory());
    w.Frames(1);
    ASSERT_EQ(w.registry.HeldLoads().size(), 1u);
    const auto title = w.registry.HeldLoads()[0];
    bool entryIsOperated = false;
    ASSERT_TRUE(w.History()->OnEntryReturn(entryIsOperated));
    EXPECT_TRUE(entryIsOperated);
    EXPECT_TRUE(title->Failed());
    bool another = false;
    EXPECT_FALSE(w.History()->OnEntryReturn(another));  // the change is under way
    w.Frames(200);
    EXPECT_EQ(w.Current(), "ending");
    EXPECT_THAT(w.loader.PendingLoads(), IsEmpty());
}

}  // namespace
}  // namespace qb
