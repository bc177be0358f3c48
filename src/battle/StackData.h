#pragma once

#include <cstdint>

namespace qb {

// The fixed tables of what a named stack adds to attack and defence at each count. Only Bone has
// tables; any other stack corrects by 0.
class StackData {
public:
    static constexpr int32_t MAX_STACK = 5;

    static int32_t MaxStack(int32_t id);
    static int32_t AttackCorrection(int32_t id, int32_t stackNum);
    static int32_t DeffenceCorrection(int32_t id, int32_t stackNum);
};

}  // namespace qb
