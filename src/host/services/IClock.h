#pragma once

#include <cstdint>

namespace qb {

// The current local date and time.
struct LocalDateTime {
    int32_t year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual LocalDateTime Now() const = 0;
};

}  // namespace qb
