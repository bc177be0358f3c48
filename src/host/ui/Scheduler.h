#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/ErrorBoundary.h"
#include "host/ui/Sequence.h"

namespace qb::ui {

// Runs the timed sequences of one owner (a scene, or the game for those that cross scenes). A sequence
// runs at once up to its first wait; each frame then resumes those whose wait is over. An exception
// abandons that sequence only. Seconds are the game's time (the machine's at the
// application's time scale, never held back by a long frame), frames are drawn frames.
class Scheduler {
public:
    explicit Scheduler(const ErrorBoundary& errorBoundary) : boundary(errorBoundary) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Returns an id for Stop.
    int32_t Start(std::string what, Sequence sequence);
    int32_t After(double seconds, std::string what, std::function<void()> action);
    int32_t AfterFrames(int32_t frames, std::string what, std::function<void()> action);
    void Stop(int32_t id);
    void StopAll();

    // One frame: `seconds` of the game's time have passed since the last one.
    void Tick(double seconds);

    bool Empty() const { return running.empty(); }
    // Whether a sequence waits for frames or a condition, which needs frames to keep coming.
    bool NeedsFrames() const;
    // Seconds until the soonest timed wait ends, if any sequence waits on time.
    std::optional<double> NextTimeout() const;

private:
    struct Running {
        int32_t id;
        std::string what;
        Sequence::Handle handle;
    };
    bool Resume(Running& r);  // false when it has ended or failed

    const ErrorBoundary& boundary;
    std::vector<Running> running;
    std::vector<Running> starting;  // started during a Tick, joined after it
    bool ticking = false;
    int32_t lastId = 0;
};

}  // namespace qb::ui
