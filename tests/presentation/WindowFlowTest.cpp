// The windows of the main scene open with their actions and close when the actions are taken.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"

namespace qb::presentation::test {
namespace {

class WindowFlowTest : public ScreenFixture {};

TEST_F(WindowFlowTest, TheRewardWindowClosesOnceItsChoiceIsTaken) {
    Start(8, "en", "warrior", "normal", false);
    ASSERT_TRUE(Tap("door:left"));
    ASSERT_NE(Screen()->FindButton("take:1"), nullptr);
    ASSERT_TRUE(Tap("take:1"));
    Frames(60);
    EXPECT_EQ(Screen()->FindButton("take:1"), nullptr);
    EXPECT_NE(Screen()->FindButton("door:left"), nullptr);
}

}  // namespace
}  // namespace qb::presentation::test
