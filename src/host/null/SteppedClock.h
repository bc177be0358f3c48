#pragma once

#include <algorithm>

#include "host/services/IMonotonicClock.h"

namespace qb {

// A clock that moves only when told to, or by exactly the time it is asked to sleep.
class SteppedClock final : public IMonotonicClock {
public:
    explicit SteppedClock(double start = 0.0) : now(start) {}
    double Seconds() const override { return now; }
    void Sleep(double seconds) override {
        now += std::max(0.0, seconds);
        slept += std::max(0.0, seconds);
    }
    void Advance(double seconds) { now += std::max(0.0, seconds); }
    // The seconds spent in Sleep, for tests of how much a loop waited.
    double SleptSeconds() const { return slept; }

private:
    double now;
    double slept = 0.0;
};

}  // namespace qb
