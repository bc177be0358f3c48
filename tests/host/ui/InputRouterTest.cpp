/*
 * Feeds pointer events to the router against a small node tree and compares, in order, what the
 * nodes heard. The fixture builds a 720 x 1280 root with a centred button whose signals write into
 * a shared journal, and Send passes one event with that root as the only layer. A Down gives the
 * pointer's press to the node it hits; later events with the same id go to that node until the
 * press is cancelled or a drag takes over. No frames run here, so tests that hide or disable a
 * node call Revalidate themselves.
 */
#include "host/ui/InputRouter.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/MemoryLog.h"
#include "host/ui/Button.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A node that takes presses and writes down every move it hears.
class MoveListener final : public Node {
public:
    using Node::Node;
    // Without this the hit test would pass the node by and it could not hold a press, so it would
    // hear no moves.
    bool TakesPointer() const override { return true; }
    void OnPointerMove(const PointerEvent& e, bool inside, const ErrorBoundary&) override {
        moves.push_back({e.position, inside});
    }
    struct Move {
        Vec2 at;
        bool inside;
    };
    std::vector<Move> moves;
};

// A panel that drags in one direction and writes down its drag.
class Dragger final : public Node {
public:
    Dragger(std::string n, bool verticalOnly, std::vector<std::string>& journal)
        : Node(std::move(n)), vertical(verticalOnly), events(journal) {}
    bool TakesPointer() const override { return true; }
    // A vertical dragger accepts a tie between the axes: a delta of (20, 20) is still its drag.
    // One that is not vertical accepts any direction.
    bool WantsDrag(Vec2 delta) const override { return !vertical || std::abs(delta.y) >= std::abs(delta.x); }
    void OnDragStart(Vec2 o, const ErrorBoundary&) override {
        origin = o;
        events.push_back(name + " drag start");
    }
    // Keeps only the latest position and writes nothing to the journal, so the expected event
    // lists do not depend on how many moves a test sends.
    void OnDragMove(const PointerEvent& e, const ErrorBoundary&) override { last = e.position; }
    void OnDragEnd(const PointerEvent&, bool cancelled, const ErrorBoundary&) override {
        events.push_back(name + (cancelled ? " drag cancelled" : " drag end"));
    }
    // The origin is where the press began, as the router reports it; last is the position of the
    // latest drag move that arrived.
    Vec2 origin, last;

private:
    bool vertical;
    std::vector<std::string>& events;
};

// The boundary takes the log and the router takes the boundary, so these members must stay
// declared in this order: C++ constructs them from top to bottom.
class InputRouterTest : public ::testing::Test {
protected:
    MemoryLog log;
    ErrorBoundary boundary{log};
    InputRouter router{boundary};
    Node root{"Root"};
    Button* button = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        // With anchor and pivot at zero the root's own coordinates are the canvas coordinates, so
        // the points in the tests can be read directly against the node rectangles.
        root.anchor = {0, 0};
        root.pivot = {0, 0};
        root.size = {720, 1280};
        button = &Listen(root.Create<Button>("Button"), "");
        button->size = {200, 100};  // centred: x 260..460, y 590..690
    }

    // Writes each of the button's signals to the journal with a tag in front, which tells several
    // buttons apart in one list. The listeners capture the fixture, so the journal has to outlive
    // the button's last event.
    Button& Listen(Button& b, const std::string& tag) {
        b.down.Connect([this, tag] { events.push_back(tag + "down"); });
        b.up.Connect([this, tag] { events.push_back(tag + "up"); });
        b.cancel.Connect([this, tag] { events.push_back(tag + "cancel"); });
        b.click.Connect([this, tag] { events.push_back(tag + "click"); });
        return b;
    }

    // Id 0 stands in when a test needs just one pointer. Tests with several layers call Handle
    // directly, because this passes only the root.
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

// y 900 is below the button's lower edge at 690, so the first move cancels at once. Coming back
// does not revive the press: the release still gives an up, but no click, although it lands on the
// button.
TEST_F(InputRouterTest, LeavingTheButtonCancelsAndComingBackDoesNotRestoreTheClick) {
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Move, {360, 900});
    Send(PointerPhase::Move, {360, 640});
    Send(PointerPhase::Up, {360, 640});
    EXPECT_THAT(events, ElementsAre("down", "cancel", "up"));
}

// With no move in between there is nothing to cancel the press, so the release position itself
// must decide against the click.
TEST_F(InputRouterTest, ReleaseOutsideWithoutAMoveIsNoClick) {
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Up, {10, 10});
    EXPECT_THAT(events, ElementsAre("down", "up"));
}

TEST_F(InputRouterTest, ADisabledButtonHearsNothingAndShieldsWhatIsBelow) {
    Button& below = Listen(root.Create<Button>("Below"), "below ");
    below.size = {400, 400};
    // Puts the larger button under the disabled one; with equal draw orders the later sibling
    // would lie on top. It covers y 440..840, so y 800 hits it while y 640 is shielded.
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
    // Moves the centre down to (360, 940), so it covers y 890..990 and does not overlap the first
    // button.
    other.position = {0, 300};
    Send(PointerPhase::Down, {360, 640}, 1);
    Send(PointerPhase::Down, {360, 940}, 2);
    // The second pointer goes up first. Its release must end only its own press, and the first
    // button still gets its click afterwards.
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
        // The router learns of the changed flag here and cancels the press.
        router.Revalidate();
        // Restoring both flags before the release shows that the cancel is final: the button can
        // take input again, yet the Up gives no click.
        button->visible = true;
        button->enabled = true;
        Send(PointerPhase::Up, {360, 640});
        EXPECT_THAT(events, ElementsAre("down", "cancel", "up"));
    }
}

TEST_F(InputRouterTest, AButtonDestroyedByItsOwnHandlerIsForgotten) {
    // Connected after the journal's listener, so "down" is written before the node is destroyed.
    button->down.Connect([this] { button->Destroy(); });
    Send(PointerPhase::Down, {360, 640});
    // Takes the node out of the tree while its pointer is still down. The move and the release
    // that follow must find no node to call, and the release must still clear the press.
    root.SweepDestroyed();
    Send(PointerPhase::Move, {360, 900});
    Send(PointerPhase::Up, {360, 900});
    EXPECT_THAT(events, ElementsAre("down"));
    EXPECT_FALSE(router.AnyPressed());
}

TEST_F(InputRouterTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    // Sits between two listeners that write to the journal. "after" in the list proves that the
    // exception ended this one listener and not the whole signal.
    button->click.Connect([]() { throw std::runtime_error("boom"); });
    button->click.Connect([this] { events.push_back("after"); });
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Up, {360, 640});
    EXPECT_THAT(events, ElementsAre("down", "up", "click", "after"));
    // The log line names both the signal and the node, so the failing handler can be found from
    // the log alone.
    EXPECT_THAT(log.Errors(), ElementsAre("Abandoned click on \"Button\": boom"));
    EXPECT_EQ(boundary.AbandonedCount(), 1);
}

TEST_F(InputRouterTest, CancelAllEndsEveryPressWithoutAClick) {
    Send(PointerPhase::Down, {360, 640});
    router.CancelAll();
    // The pointer is still physically down after CancelAll. Its later release reaches the button
    // as an up without a click, just as after any other cancel.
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
    // The cover takes no presses itself, but this flag makes it the end of the search, so the root
    // below is not asked.
    cover.blocksPointer = true;
    // Layers are listed from the top down: the overlay is searched before the root.
    router.Handle({0, PointerPhase::Down, {360, 640}}, {&overlay, &root});
    router.Handle({0, PointerPhase::Up, {360, 640}}, {&overlay, &root});
    EXPECT_THAT(events, IsEmpty());
    // A hidden cover no longer blocks, and the same press now falls through to the button in the
    // root.
    cover.visible = false;
    router.Handle({0, PointerPhase::Down, {360, 640}}, {&overlay, &root});
    EXPECT_THAT(events, ElementsAre("down"));
}

TEST_F(InputRouterTest, ThePressedNodeHearsItsPointersMovesAndNoOtherNodeDoes) {
    auto& listener = root.Create<MoveListener>("Listener");
    listener.size = {100, 100};
    listener.position = {0, -300};  // x 310..410, y 290..390
    Send(PointerPhase::Move, {360, 340});  // no press yet: nobody hears it
    Send(PointerPhase::Down, {360, 340});
    Send(PointerPhase::Move, {370, 345});
    Send(PointerPhase::Move, {380, 350}, 7);  // another pointer that holds no press
    Send(PointerPhase::Move, {360, 500});     // off the node: the press is cancelled, the moves end
    Send(PointerPhase::Move, {360, 340});
    // Just the move to (370, 345) counts. The one that leaves the node cancels the press and is
    // not reported, and the one that returns finds no press.
    ASSERT_EQ(listener.moves.size(), 1u);
    EXPECT_EQ(listener.moves[0].at, (Vec2{370, 345}));
    EXPECT_TRUE(listener.moves[0].inside);
}

TEST_F(InputRouterTest, ANodeThatKeepsItsPressHearsMovesOffItAndClicksOnlyWhenReleasedOnIt) {
    auto& listener = root.Create<MoveListener>("Listener");
    listener.size = {100, 100};
    listener.position = {0, -300};
    // Keeps the press alive off the node, so moves go on arriving with inside set to false.
    // Whether the pointer is inside is worked out anew for each move: y 600 is off the node, y 350
    // is back on it.
    listener.keepsPressOutside = true;
    Send(PointerPhase::Down, {360, 340});
    Send(PointerPhase::Move, {360, 600});
    Send(PointerPhase::Move, {360, 350});
    ASSERT_EQ(listener.moves.size(), 2u);
    EXPECT_FALSE(listener.moves[0].inside);
    EXPECT_TRUE(listener.moves[1].inside);

    // Pointer 0 was not released from the listener. The next Down with the same id has to start a
    // fresh press on the button all the same.
    button->keepsPressOutside = true;
    for (const float releaseY : {640.0f, 900.0f}) {
        SCOPED_TRACE(releaseY);
        events.clear();
        Send(PointerPhase::Down, {360, 640});
        Send(PointerPhase::Move, {360, 1000});  // far off the button: no cancel
        router.Revalidate();                    // nor between frames
        Send(PointerPhase::Move, {360, releaseY});
        Send(PointerPhase::Up, {360, releaseY});
        // Comparing floats exactly works here because both sides are the same literal, with no
        // arithmetic between them.
        if (releaseY == 640.0f) {
            EXPECT_THAT(events, ElementsAre("down", "up", "click"));
        } else {
            EXPECT_THAT(events, ElementsAre("down", "up"));
        }
    }
}

TEST_F(InputRouterTest, ADragPastTheThresholdCancelsTheTapUnderneathAndAWobbleDoesNot) {
    button->visible = false;
    auto& list = root.Create<Dragger>("List", true, events);
    list.size = {720, 1280};
    Button& row = Listen(list.Create<Button>("Row"), "row ");
    row.size = {400, 100};  // x 160..560, y 590..690

    // Both axes move by 0.6 of the threshold, a distance of about 0.85 of it. Added together they
    // would be 1.2, so the row keeps its click only if the axes are not simply summed.
    const float wobble = InputRouter::DRAG_THRESHOLD * 0.6f;
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Move, {360 + wobble, 640 + wobble});
    Send(PointerPhase::Up, {360, 640});
    EXPECT_THAT(events, ElementsAre("row down", "row up", "row click"));

    events.clear();
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Move, {360, 630});
    Send(PointerPhase::Move, {362, 610});  // 30 units up: a drag
    Send(PointerPhase::Move, {362, 500});
    Send(PointerPhase::Up, {362, 500});
    // The row is cancelled before the list's drag starts, so two nodes do not act on one gesture.
    // It still hears the final up, after the drag has ended.
    EXPECT_THAT(events, ElementsAre("row down", "row cancel", "List drag start", "List drag end", "row up"));
    // The origin is the point of the press, not the later point at which the drag was recognised.
    EXPECT_EQ(list.origin, (Vec2{360, 640}));
    EXPECT_EQ(list.last, (Vec2{362, 500}));
    EXPECT_FALSE(router.AnyPressed());

    // Sideways is not this list's drag: the row keeps its press while the pointer stays on it.
    events.clear();
    Send(PointerPhase::Down, {300, 640});
    // The delta is (100, 5), and 5 is less than 100, so the vertical list declines. x 400 is still
    // within the row, which therefore keeps its press.
    Send(PointerPhase::Move, {400, 645});
    Send(PointerPhase::Move, {420, 560});  // later upwards, but the direction was decided: no drag
    // The row's cancel in the list below comes from the previous move: y 560 is above the row's
    // top edge at 590.
    Send(PointerPhase::Up, {420, 560});
    EXPECT_THAT(events, ElementsAre("row down", "row cancel", "row up"));
}

TEST_F(InputRouterTest, TheNearestNodeThatWantsTheDragsDirectionTakesIt) {
    button->visible = false;
    auto& outer = root.Create<Dragger>("Outer", true, events);
    outer.size = {720, 1280};
    auto& inner = outer.Create<Dragger>("Inner", false, events);
    // Centred in the outer one, it covers y 490..790, clear of the strip.
    inner.size = {720, 300};
    // A horizontal-only strip inside a vertical list: a vertical drag passes it by.
    class Sideways final : public Node {
    public:
        explicit Sideways(std::vector<std::string>& e) : Node("Sideways"), events(e) {}
        bool TakesPointer() const override { return true; }
        bool WantsDrag(Vec2 d) const override { return std::abs(d.x) > std::abs(d.y); }
        void OnDragStart(Vec2, const ErrorBoundary&) override { events.push_back("Sideways drag start"); }
        std::vector<std::string>& events;
    };
    auto& strip = outer.Create<Sideways>(events);
    strip.size = {720, 100};
    strip.position = {0, 400};  // y 990..1090
    Send(PointerPhase::Down, {360, 1040});
    // A delta of (0, -40): the strip declines because 0 is not greater than 40, and the search
    // goes on to its parent, which accepts.
    Send(PointerPhase::Move, {360, 1000});
    Send(PointerPhase::Up, {360, 1000});
    Send(PointerPhase::Down, {360, 1040});
    // A delta of (-60, 0) suits the strip, which is asked first as the node nearest the press. It
    // has no handler for the drag's end, so the journal shows only its start.
    Send(PointerPhase::Move, {300, 1040});
    Send(PointerPhase::Up, {300, 1040});
    Send(PointerPhase::Down, {360, 640});  // on the inner one, which drags any way
    Send(PointerPhase::Move, {300, 640});
    // Ending a running drag this way reports it to the node as cancelled, not as a normal end.
    router.CancelAll();
    EXPECT_THAT(events, ElementsAre("Outer drag start", "Outer drag end", "Sideways drag start", "Inner drag start",
                                    "Inner drag cancelled"));
}

TEST_F(InputRouterTest, ADragWhoseNodeIsHiddenEndsCancelled) {
    button->visible = false;
    auto& list = root.Create<Dragger>("List", true, events);
    list.size = {720, 1280};
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Move, {360, 600});
    list.visible = false;
    // Ends the drag between two moves. The move to y 500 must not reach the hidden list, which is
    // why its last position stays at 600.
    router.Revalidate();
    Send(PointerPhase::Move, {360, 500});
    Send(PointerPhase::Up, {360, 500});
    EXPECT_THAT(events, ElementsAre("List drag start", "List drag cancelled"));
    EXPECT_EQ(list.last, (Vec2{360, 600}));
    EXPECT_FALSE(router.AnyPressed());
}

TEST_F(InputRouterTest, AHandlerThatCancelsEveryPressWhileThePointerMovesIsSafe) {
    // A cancel handler that ends every press (a screen that closes a window on it, say).
    button->cancel.Connect([this] { router.CancelAll(); });
    // The move off the button runs its cancel handler, which calls back into the router while that
    // move is still being handled. The press must be marked as cancelled by then, or the button
    // would hear a second cancel.
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Move, {360, 900});
    Send(PointerPhase::Move, {360, 950});
    Send(PointerPhase::Up, {360, 950});
    EXPECT_THAT(events, ElementsAre("down", "cancel", "up"));
    EXPECT_FALSE(router.AnyPressed());

    events.clear();
    button->visible = false;
    auto& list = root.Create<Dragger>("List", true, events);
    list.size = {720, 1280};
    Button& row = Listen(list.Create<Button>("Row"), "row ");
    row.size = {400, 100};
    // This handler runs between the row's cancel and the list's drag start, so the router must
    // check that the press still stands before it starts the drag.
    row.cancel.Connect([this] { router.CancelAll(); });
    Send(PointerPhase::Down, {360, 640});
    Send(PointerPhase::Move, {360, 600});  // the drag's cancel of the row ends everything at once
    Send(PointerPhase::Move, {360, 500});
    Send(PointerPhase::Up, {360, 500});
    EXPECT_THAT(events, ElementsAre("row down", "row cancel", "row up"));  // the drag never began
    EXPECT_FALSE(router.AnyPressed());
}

}  // namespace
}  // namespace qb::ui
