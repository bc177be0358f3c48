#pragma once

#include <cstdint>

namespace qb {

// The current run's statistics, as far as the report of a won run needs them.
class IStatisticsComponent {
public:
    virtual ~IStatisticsComponent() = default;
    // Gold paid during the run.
    virtual int32_t GetGoldUsed() const = 0;
    // HP lost by the adventurer during the run.
    virtual int32_t GetDamageTaken() const = 0;
};

}  // namespace qb
