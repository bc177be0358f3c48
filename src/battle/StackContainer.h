#pragma once

#include <cstdint>
#include <map>

#include <nlohmann/json_fwd.hpp>

namespace qb {

class Effect;

// A character's named stack counters: stack identifier (a STACK_NAME value) to its count, 1 to 5.
// Stacks never count down; only RemoveStack deletes one.
class StackContainer {
public:
    // One more step on the stack named by the effect's value, up to the maximum.
    void Add(const Effect& effect);
    // Removes the stack; its count, or 0 when there was none.
    int32_t ClearStack(int32_t id);
    int32_t GetAttackCorrection() const;
    int32_t GetDefCorrection() const;

    const std::map<int32_t, int32_t>& GetStackList() const { return StackList; }

    // The stored form: member "StackList", a list of [identifier, count] pairs.
    nlohmann::json ToJson() const;
    static StackContainer FromJson(const nlohmann::json& j);

private:
    std::map<int32_t, int32_t> StackList;
};

}  // namespace qb
