#pragma once

#include <cstdint>

#include "rules/Defs.h"

namespace qb {

// The difficulty and maniac level of the run being played. Both are fixed for a run; ManiacLV is 0 on
// normal and hard.
struct RunDifficulty {
    Defs::DIFFICULTY_TYPE difficulty = Defs::DIFFICULTY_TYPE::normal;
    int32_t maniacLV = 0;
};

// Where the rules read the current run's difficulty. It is asked at every use, because loading a run
// replaces the player that holds these values.
class IRunDifficultySource {
public:
    virtual ~IRunDifficultySource() = default;
    virtual RunDifficulty GetRunDifficulty() const = 0;
};

}  // namespace qb
