#pragma once

namespace qb {

// The clock the frame loop runs on: seconds from an arbitrary start that never go back, and a wait.
// The machine's clock is the host's own; tests give a stepped one, whose wait only moves it on, so a
// frame loop runs through its seconds without waiting for them.
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    virtual double Seconds() const = 0;
    virtual void Sleep(double seconds) = 0;
};

}  // namespace qb
