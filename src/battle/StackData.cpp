/*
 * Looks up a stack's attack and defence corrections by identifier and count. Both lookups go
 * through FindTable and Entry, which turn an unknown identifier or count into a correction of 0.
 */
#include "battle/StackData.h"

#include <algorithm>
#include <array>

#include "rules/Defs.h"

namespace qb {

namespace {

struct StackTable {
    Defs::STACK_NAME stack;
    std::array<int32_t, StackData::MAX_STACK> attack;  // by count 1..5
    std::array<int32_t, StackData::MAX_STACK> defence;
};

constexpr StackTable STACK_TABLES[] = {
    {Defs::STACK_NAME::Bone, {1, 2, 3, 10, 25}, {4, 10, 15, 25, 40}},
};

const StackTable* FindTable(int32_t id) {
    const auto it = std::ranges::find(STACK_TABLES, static_cast<Defs::STACK_NAME>(id), &StackTable::stack);
    return it == std::end(STACK_TABLES) ? nullptr : &*it;
}

// Counts start at 1 and the array at 0: a Bone count of 4 reads index 3, giving 10 for attack and
// 25 for defence.
int32_t Entry(const std::array<int32_t, StackData::MAX_STACK>& row, int32_t stackNum) {
    if (stackNum < 1 || stackNum > StackData::MAX_STACK) return 0;
    return row[static_cast<size_t>(stackNum - 1)];
}

}  // namespace

int32_t StackData::MaxStack(int32_t) { return MAX_STACK; }

int32_t StackData::AttackCorrection(int32_t id, int32_t stackNum) {
    const auto* table = FindTable(id);
    return table ? Entry(table->attack, stackNum) : 0;
}

int32_t StackData::DeffenceCorrection(int32_t id, int32_t stackNum) {
    const auto* table = FindTable(id);
    return table ? Entry(table->defence, stackNum) : 0;
}

}  // namespace qb
