#pragma once

#include <cstdint>
#include <limits>

namespace qb {

// Counts that only grow (damage over a lifetime, gold over a run, a counted achievement) stop at the
// largest 32-bit value instead of wrapping round to a negative number.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + int64_t{b};
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace qb
