/*
 * Compares a modifier's number with a maniac level; the member form first asks the run source for
 * the current difficulty.
 */
#include "persistence/ManiacManager.h"

namespace qb {

bool ManiacManager::IsActive(Type type) const {
    const RunDifficulty current = run.GetRunDifficulty();
    return current.difficulty == Defs::DIFFICULTY_TYPE::maniac && IsActive(type, current.maniacLV);
}

bool ManiacManager::IsActive(Type type, int32_t maniacLV) { return static_cast<int32_t>(type) < maniacLV; }

}  // namespace qb
