// The press counter of the hands: how many fixed steps make a long press, what a release, a cancel
// and a second press do, and a hold that never turns long by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/hands/HandParts.h"

namespace qb::presentation {
namespace {

struct Heard {
    std::vector<std::string> events;
};

LongPushReceiver Make(Heard& heard) {
    LongPushReceiver r;
    r.onRelease = [&heard](int32_t steps) { heard.events.push_back("release " + std::to_string(steps)); };
    r.onLong = [&heard] { heard.events.push_back("long"); };
    return r;
}

TEST(LongPushReceiverTest, StepsHeldDecideShortOrLong) {
    struct Case {
        int32_t steps;
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{0, {"release 0"}}, Case{3, {"release 3"}}, Case{19, {"release 19"}}, Case{20, {"long"}},
                          Case{40, {"long"}}}) {
        Heard heard;
        LongPushReceiver r = Make(heard);
        r.Press();
        for (int32_t i = 0; i < c.steps; ++i) r.FixedStep();
        r.Release();  // after a long press the release does nothing more
        EXPECT_EQ(heard.events, c.heard) << c.steps << " steps";
        EXPECT_FALSE(r.IsHeld());
    }
}

TEST(LongPushReceiverTest, ACancelledPressIsDroppedAndASecondPressKeepsTheCount) {
    Heard heard;
    LongPushReceiver r = Make(heard);
    r.Press();
    r.FixedStep();
    r.Cancel();
    r.Release();
    for (int32_t i = 0; i < 30; ++i) r.FixedStep();
    EXPECT_TRUE(heard.events.empty());
    r.Press();
    for (int32_t i = 0; i < 10; ++i) r.FixedStep();
    r.Press();  // a second finger while the first is held
    for (int32_t i = 0; i < 10; ++i) r.FixedStep();
    EXPECT_EQ(heard.events, std::vector<std::string>{"long"});
}

TEST(LongPushReceiverTest, WithoutLongWhileHeldAHoldEndsOnlyByItsRelease) {
    Heard heard;
    LongPushReceiver r = Make(heard);
    r.longWhileHeld = false;
    r.Press();
    for (int32_t i = 0; i < 40; ++i) r.FixedStep();
    EXPECT_TRUE(heard.events.empty());
    r.Release();
    EXPECT_EQ(heard.events, std::vector<std::string>{"release 40"});
}

}  // namespace
}  // namespace qb::presentation
