#include "host/ui/InputRouter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/MemoryLog.h"
#include "host/ui/Button.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputRouterTest : public ::testing::Test {
protected:
    MemoryLog log;
    ErrorBoundary boundary{log};
    InputRouter router{boundary};
    Node root{"Root"};
    Button* button = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        root.anchor = {0, 0};
        root.pivot = {0, 0};
        root.size = {720, 1280};
        button = &Listen(root.Create<Button>("Button"), "");
        button->size = {200, 100};  // centred: x 260..460, y 590..690
    }

    Button& Listen(Button& b, const std::string& tag) {
        b.down.Connect([this, tag] { events.push_back(tag + "down"); });
        b.up.Connect([this, tag] { events.push_back(tag + "up"); });
        b.cancel.Connect([this, tag] { events.push_back(tag + "cancel"); });
        b.click.Connect([this, tag] { events.push_back(tag + "click"); });
        return b;
    }

    void Send(PointerPhase phase, Vec2 p, int64_t id = 0) { router.Handle({id, phase, p}, {&root}); }
};

TEST_F(InputRouterTest, PressAndReleaseInsideIsAClick) {
    Send(PointerPhase::Down, {360, 640});
    EXPECT_TRUE(button->IsPressed());
    Send(PointerPhase::Move, {380, 650});
    Send(PointerPhase::Up, {380, 650});
    EXPECT_THAT(events, ElementsAre("down", "up", "click"));
    EXPECT_FALSE(router.AnyPressed());
}

TEST_F(InputRouterTest, LeavingTheButtonCancelsAndComingBackDoesNotRestoreTheClick) {
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Move, {360, 900});
    Send(PointerPhase::Move, {360, 640});
    Send(PointerPhase::Up, {360, 640});
    EXPECT_THAT(events, ElementsAre("down", "cancel", "up"));
}

TEST_F(InputRouterTest, ReleaseOutsideWithoutAMoveIsNoClick) {
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Up, {10, 10});
    EXPECT_THAT(events, ElementsAre("down", "up"));
}

TEST_F(InputRouterTest, ADisabledButtonHearsNothingAndShieldsWhatIsBelow) {
    Button& below = Listen(root.Create<Button>("Below"), "below ");
    below.size = {400, 400};
    below.drawOrder = -1;
    button->enabled = false;
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Up, {360, 640});
    EXPECT_THAT(events, IsEmpty());
    Send(PointerPhase::Down, {360, 800});  // on the larger one, outside the disabled one
    Send(PointerPhase::Up, {360, 800});
    EXPECT_THAT(events, ElementsAre("below down", "below up", "below click"));
}

TEST_F(InputRouterTest, EachPointerHasItsOwnPress) {
    Button& other = Listen(root.Create<Button>("Other"), "other ");
    other.size = {100, 100};
    other.position = {0, 300};
    Send(PointerPhase::Down, {360, 640}, 1);
    Send(PointerPhase::Down, {360, 940}, 2);
    Send(PointerPhase::Up, {360, 940}, 2);
    Send(PointerPhase::Up, {360, 640}, 1);
    EXPECT_THAT(events, ElementsAre("down", "other down", "other up", "other click", "up", "click"));
}

TEST_F(InputRouterTest, AButtonHiddenOrDisabledDuringAPressIsCancelled) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        events.clear();
        button->visible = true;
        button->enabled = true;
        Send(PointerPhase::Down, {360, 640});
        (hide ? button->visible : button->enabled) = false;
        router.Revalidate();
        button->visible = true;
        button->enabled = true;
        Send(PointerPhase::Up, {360, 640});
        EXPECT_THAT(events, ElementsAre("down", "cancel", "up"));
    }
}

TEST_F(InputRouterTest, AButtonDestroyedByItsOwnHandlerIsForgotten) {
    button->down.Connect([this] { button->Destroy(); });
    Send(PointerPhase::Down, {360, 640});
    root.SweepDestroyed();
    Send(PointerPhase::Move, {360, 900});
    Send(PointerPhase::Up, {360, 900});
    EXPECT_THAT(events, ElementsAre("down"));
    EXPECT_FALSE(router.AnyPressed());
}

TEST_F(InputRouterTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    button->click.Connect([]() { throw std::runtime_error("boom"); });
    button->click.Connect([this] { events.push_back("after"); });
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Up, {360, 640});
    EXPECT_THAT(events, ElementsAre("down", "up", "click", "after"));
    EXPECT_THAT(log.Errors(), ElementsAre("Abandoned click on \"Button\": boom"));
    EXPECT_EQ(boundary.AbandonedCount(), 1);
}

TEST_F(InputRouterTest, CancelAllEndsEveryPressWithoutAClick) {
    Send(PointerPhase::Down, {360, 640});
    router.CancelAll();
    Send(PointerPhase::Up, {360, 640});
    EXPECT_THAT(events, ElementsAre("down", "cancel", "up"));
    EXPECT_FALSE(router.AnyPressed());
}

TEST_F(InputRouterTest, TheUpperLayerTakesThePressFirst) {
    Node overlay("Overlay");
    overlay.anchor = {0, 0};
    overlay.pivot = {0, 0};
    overlay.size = {720, 1280};
    Node& cover = overlay.Create<Node>("Cover");
    cover.fillParent = true;
    cover.blocksPointer = true;
    router.Handle({0, PointerPhase::Down, {360, 640}}, {&overlay, &root});
    router.Handle({0, PointerPhase::Up, {360, 640}}, {&overlay, &root});
    EXPECT_THAT(events, IsEmpty());
    cover.visible = false;
    router.Handle({0, PointerPhase::Down, {360, 640}}, {&overlay, &root});
    EXPECT_THAT(events, ElementsAre("down"));
}

}  // namespace
}  // namespace qb::ui
