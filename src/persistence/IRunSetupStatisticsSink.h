#pragma once

#include <cstdint>

#include "rules/Defs.h"

namespace qb {

// What the start of a new run tells the run statistics (the statistics component answers it): the
// old record is dropped first, then the run's difficulty with its maniac level and the job are kept.
class IRunSetupStatisticsSink {
public:
    virtual ~IRunSetupStatisticsSink() = default;
    virtual void ClearAllData() = 0;
    virtual void SetDifficulty(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLevel) = 0;
    virtual void SetJob(Defs::JOB_TYPE job) = 0;
};

}  // namespace qb
