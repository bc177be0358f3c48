#pragma once

#include <cstdint>

namespace qb::presentation {

// The memory the game's process holds now (its resident set), in bytes; 0 where the system does not
// tell.
int64_t ResidentMemoryBytes();

}  // namespace qb::presentation
