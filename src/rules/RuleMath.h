#pragma once

#include <cmath>
#include <cstdint>

namespace qb {

// Halves go to the even neighbour (2.5f -> 2, 3.5f -> 4) under the default rounding mode, which nothing
// in the game changes. Every single-precision value a rule turns into an integer goes through here.
inline int32_t RoundHalfEven(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace qb
