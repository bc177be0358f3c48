/*
 * Checks which restart action each difficulty gets, and that one opening of the menu takes a
 * single press, using the menu rules of a main scene entered through the lifecycle world.
 */
#include "flow/MenuSceneChanges.h"

#include <gtest/gtest.h>

#include "LifecycleWorld.h"

namespace qb {
namespace {

using Action = MenuSceneChanges::RestartAction;

TEST(MenuSceneChangesTest, OnlyNormalContinuesFromTheCheckpoint) {
    EXPECT_EQ(MenuSceneChanges::RestartActionFor(Defs::DIFFICULTY_TYPE::normal), Action::CallContinue);
    EXPECT_EQ(MenuSceneChanges::RestartActionFor(Defs::DIFFICULTY_TYPE::hard), Action::CallRestart);
    EXPECT_EQ(MenuSceneChanges::RestartActionFor(Defs::DIFFICULTY_TYPE::maniac), Action::CallRestart);
}

TEST(MenuSceneChangesTest, TheRestartButtonWorksOncePerOpeningOfTheMenu) {
    test::LifecycleWorld w;
    w.Boot();
    // Stored before the scene is loaded, because the main scene reads the difficulty once, while
    // it is being built.
    w.s.preferences.SetInt("SETTING_DIFFICULTY", 2);
    w.loader.LoadSceneImmediate("main scene");
    w.Frames(1);
    MenuSceneChanges& menu = w.Main()->menu;
    menu.Activate();
    EXPECT_EQ(menu.OnRestart(), Action::CallRestart);
    EXPECT_EQ(menu.OnRestart(), std::nullopt);
    // The restart press uses up the title button too.
    EXPECT_FALSE(menu.OnTitle());
    menu.Deactivate();
    menu.Activate();
    EXPECT_EQ(menu.OnRestart(), Action::CallRestart);
    EXPECT_TRUE(w.loader.FadeRequests().empty());
}

}  // namespace
}  // namespace qb
