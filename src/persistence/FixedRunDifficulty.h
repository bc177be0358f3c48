#pragma once

#include <cstdint>

#include "persistence/IRunDifficultySource.h"

namespace qb {

// A run difficulty given as plain values: for tests, tools and samples made outside a run.
class FixedRunDifficulty final : public IRunDifficultySource {
public:
    FixedRunDifficulty() = default;
    FixedRunDifficulty(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLV) : value{difficulty, maniacLV} {}

    RunDifficulty GetRunDifficulty() const override { return value; }
    void Set(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLV) { value = {difficulty, maniacLV}; }

private:
    RunDifficulty value;
};

}  // namespace qb
