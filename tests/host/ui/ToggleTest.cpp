#include "host/ui/Toggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/UiTestSupport.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToggleTest : public ::testing::Test, protected test::AppFixture {
protected:
    Toggle* toggle = nullptr;
    std::vector<bool> changes;

    void SetUp() override {
        toggle = &app.Overlay().Create<Toggle>("Sound", true);  // centred: x 292..428, y 596..684
        toggle->changed.Connect([this](bool on) { changes.push_back(on); });
    }
    void Tap(Vec2 at, Vec2 releaseAt) {
        app.Pointer({0, PointerPhase::Down, at});
        if (!(releaseAt == at)) app.Pointer({0, PointerPhase::Move, releaseAt});
        app.Pointer({0, PointerPhase::Up, releaseAt});
    }
};

TEST_F(ToggleTest, EachTapTurnsItOverAndTellsTheNewState) {
    EXPECT_EQ(toggle->size, (Vec2{136, look::TOUCH_TARGET}));
    bool seenInClick = false;
    toggle->click.Connect([&] { seenInClick = toggle->IsOn(); });
    Tap({360, 640}, {360, 640});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(seenInClick);  // the screen's click handler already sees the new state
    Tap({300, 600}, {300, 600});  // near a corner: the whole node is the target
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(seenInClick);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ToggleTest, SlidingOffBeforeTheReleaseOrADisabledToggleChangesNothing) {
    Tap({360, 640}, {360, 900});
    toggle->enabled = false;
    Tap({360, 640}, {360, 640});
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetOn(false);  // set by the screen: not told back to it
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_THAT(changes, IsEmpty());
}

}  // namespace
}  // namespace qb::ui
