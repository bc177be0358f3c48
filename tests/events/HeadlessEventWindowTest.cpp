/*
 * Checks the text form of an event window: what it describes with and without an event, and how a
 * button push travels to the attached receiver. A push needs both an open window and a receiver.
 * Otherwise it returns false and the receiver hears nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/HeadlessEventWindow.h"

namespace qb {
namespace {

struct CountingReceiver final : IEventChoiceReceiver {
    std::vector<int32_t> pushed;
    bool OnChoicePushed(int32_t index) override {
        pushed.push_back(index);
        // Only index 0 is accepted, so a window answering with a fixed value would fail one of the
        // pushes.
        return index == 0;
    }
};

EventWindowContent Sample() {
    return {"Well", "We found a well.", {{"Drank", "HP full", false}, {"Scooped", "You get a potion.", true}}};
}

TEST(HeadlessEventWindowTest, ItDescribesTheOpenWindowButtonByButton) {
    HeadlessEventWindow window;
    EXPECT_EQ(window.Describe(), "(no event)\n");
    window.OnEnterEvent(Sample());
    EXPECT_EQ(window.Describe(),
              "== Well ==\nWe found a well.\n[0] (unavailable) Drank - HP full\n[1] Scooped - You get a potion.\n");
}

TEST(HeadlessEventWindowTest, PushesGoToTheReceiverOnlyWhileTheWindowIsOpen) {
    HeadlessEventWindow window;
    CountingReceiver receiver;
    window.OnEnterEvent(Sample());
    EXPECT_FALSE(window.Push(0));  // not attached yet
    window.Attach(receiver);
    // Sample() marks choice 0 unavailable, yet the push is still passed on.
    EXPECT_TRUE(window.Push(0));
    EXPECT_FALSE(window.Push(1));  // the receiver's answer is passed on
    window.OnLeaveEvent();
    EXPECT_FALSE(window.Push(0));
    EXPECT_EQ(receiver.pushed, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(window.OpenCount(), 1);
    EXPECT_EQ(window.CloseCount(), 1);
}

}  // namespace
}  // namespace qb
