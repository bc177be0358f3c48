#pragma once

#include "host/services/IMonotonicClock.h"

namespace qb {

// The machine's clock through SDL's performance counter.
class SdlMonotonicClock final : public IMonotonicClock {
public:
    double Seconds() const override;
    void Sleep(double seconds) override;
};

}  // namespace qb
