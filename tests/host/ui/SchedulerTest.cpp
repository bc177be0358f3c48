/*
 * Exercises the scheduler that runs coroutine sequences on ticks. Start runs a sequence up to its
 * first wait, and later ticks resume it once its seconds, frames or condition are met. Between
 * ticks, NextTimeout and NeedsFrames tell the host whether it can sleep or must keep ticking. A
 * sequence that throws ends in the error boundary, which logs it.
 */
#include "host/ui/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/null/MemoryLog.h"

namespace qb::ui {
namespace {

using ::testing::ElementsAre;

Sequence Steps(std::vector<std::string>* journal) {
    journal->push_back("begin");
    co_await WaitSeconds{0.3};
    journal->push_back("after 0.3 s");
    co_await WaitFrames{2};
    journal->push_back("after 2 frames");
}

Sequence Failing(std::vector<std::string>* journal) {
    journal->push_back("before");
    co_await WaitFrames{1};
    throw std::runtime_error("step failed");
}

// The coroutine keeps bare pointers across its waits, so the flag and the counter must outlive the
// sequence.
Sequence Until(bool* flag, int* resumed) {
    co_await WaitUntil{[flag] { return *flag; }};
    ++*resumed;
}

// The order of the members matters: the boundary is built on the log and the scheduler on the
// boundary.
class SchedulerTest : public ::testing::Test {
protected:
    MemoryLog log;
    ErrorBoundary boundary{log};
    Scheduler scheduler{boundary};
    std::vector<std::string> journal;
};

TEST_F(SchedulerTest, RunsToTheFirstWaitAtOnceThenResumesAfterSecondsAndFrames) {
    scheduler.Start("steps", Steps(&journal));
    EXPECT_THAT(journal, ElementsAre("begin"));
    EXPECT_NEAR(*scheduler.NextTimeout(), 0.3, 1e-9);
    // A wait in seconds needs no frames, only a tick when the timeout is up; a wait in frames or
    // on a condition does need them.
    EXPECT_FALSE(scheduler.NeedsFrames());
    scheduler.Tick(0.2);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_NEAR(*scheduler.NextTimeout(), 0.1, 1e-9);
    scheduler.Tick(0.1);
    EXPECT_THAT(journal, ElementsAre("begin", "after 0.3 s"));
    EXPECT_TRUE(scheduler.NeedsFrames());
    // A tick of zero seconds still counts as a frame. The tick that ended the 0.3 s does not count
    // towards the two frames, so it takes two more.
    scheduler.Tick(0.0);
    EXPECT_EQ(journal.size(), 2u);
    scheduler.Tick(0.0);
    EXPECT_THAT(journal, ElementsAre("begin", "after 0.3 s", "after 2 frames"));
    EXPECT_TRUE(scheduler.Empty());
}

TEST_F(SchedulerTest, AnExceptionAbandonsOnlyThatSequence) {
    scheduler.Start("failing", Failing(&journal));
    // Due one tick after the failure, so it shows that the scheduler goes on past the exception.
    scheduler.AfterFrames(2, "other", [this] { journal.push_back("other ran"); });
    scheduler.Tick(0.016);
    scheduler.Tick(0.016);
    EXPECT_THAT(journal, ElementsAre("before", "other ran"));
    EXPECT_THAT(log.Errors(), ElementsAre("Abandoned sequence \"failing\": step failed"));
    EXPECT_TRUE(scheduler.Empty());
}

TEST_F(SchedulerTest, WaitsUntilAConditionHolds) {
    bool flag = false;
    int resumed = 0;
    scheduler.Start("until", Until(&flag, &resumed));
    scheduler.Tick(1.0);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(scheduler.NeedsFrames());
    flag = true;
    scheduler.Tick(0.0);
    EXPECT_EQ(resumed, 1);
}

TEST_F(SchedulerTest, StoppedSequencesNeverResumeAndStartsDuringATickJoinAfterIt) {
    const int32_t id = scheduler.After(0.5, "stopped", [this] { journal.push_back("stopped ran"); });
    scheduler.After(0.0, "starter", [this] {
        journal.push_back("starter");
        scheduler.AfterFrames(1, "late", [this] { journal.push_back("late"); });
    });
    scheduler.Stop(id);
    // One second covers both delays, so only the Stop keeps the first from running. The sequence
    // started inside this tick does not count it as its one frame and runs in the next.
    scheduler.Tick(1.0);
    EXPECT_THAT(journal, ElementsAre("starter"));
    scheduler.Tick(0.0);
    EXPECT_THAT(journal, ElementsAre("starter", "late"));
}

}  // namespace
}  // namespace qb::ui
