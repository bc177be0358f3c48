#pragma once

#include "host/services/IClock.h"

namespace qb {

// The machine's local date and time.
class SystemClock final : public IClock {
public:
    LocalDateTime Now() const override;
};

}  // namespace qb
