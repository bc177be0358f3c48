#pragma once

#include "host/services/IClock.h"

namespace qb {

// A clock that shows the time it was given until it is given another.
class FixedClock final : public IClock {
public:
    FixedClock() = default;
    explicit FixedClock(LocalDateTime time) : now(time) {}
    LocalDateTime Now() const override { return now; }
    void Set(LocalDateTime time) { now = time; }

private:
    LocalDateTime now;
};

}  // namespace qb
