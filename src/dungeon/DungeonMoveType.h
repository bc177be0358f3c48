#pragma once

#include <cstdint>

namespace qb {

// The door chosen at a step: the left (index 0) or the right (index 1) room of the front row.
// DungeonManager names it as DungeonManager::DungeonMoveType.
enum class DungeonMoveType : int32_t { left = 0, right = 1 };

}  // namespace qb
