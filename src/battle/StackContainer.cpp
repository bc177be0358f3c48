/*
 * Keeps a count per stack identifier and answers with the summed corrections that StackData's
 * tables give for those counts. Add raises a count, ClearStack drops the whole entry, and the JSON
 * pair writes and restores the map. Add and FromJson both hold counts between 1 and the stack's
 * maximum.
 */
#include "battle/StackContainer.h"

#include <algorithm>

#include "battle/Effect.h"
#include "battle/StackData.h"
#include "persistence/StoredMember.h"

namespace qb {

void StackContainer::Add(const Effect& effect) {
    const int32_t id = effect.effectvalue;
    const auto it = StackList.find(id);
    if (it == StackList.end())
        StackList[id] = 1;
    else
        it->second = std::min(it->second + 1, StackData::MaxStack(id));
}

int32_t StackContainer::ClearStack(int32_t id) {
    const auto it = StackList.find(id);
    if (it == StackList.end()) return 0;
    // The count is copied out first, because erasing invalidates the iterator.
    const int32_t count = it->second;
    StackList.erase(it);
    return count;
}

int32_t StackContainer::GetAttackCorrection() const {
    int32_t sum = 0;
    for (const auto& [id, count] : StackList) sum += StackData::AttackCorrection(id, count);
    return sum;
}

int32_t StackContainer::GetDefCorrection() const {
    int32_t sum = 0;
    for (const auto& [id, count] : StackList) sum += StackData::DeffenceCorrection(id, count);
    return sum;
}

nlohmann::json StackContainer::ToJson() const {
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& [id, count] : StackList) pairs.push_back(nlohmann::json::array({id, count}));
    return nlohmann::json{{"StackList", std::move(pairs)}};
}

StackContainer StackContainer::FromJson(const nlohmann::json& j) {
    StackContainer stacks;
    const auto& pairs = StoredMember::ReadList(j, "StackContainer", "StackList");
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& pair = pairs[i];
        const std::string where = "StackContainer.StackList[" + std::to_string(i) + "]";
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer())
            throw DataFileError({where + ": expected an [identifier, count] pair"});
        const auto id = pair[0].get<int32_t>();
        const auto count = pair[1].get<int32_t>();
        // The pair's shape is checked first, so the count is compared as a number; 0 is refused as
        // well, since an absent stack simply has no entry.
        if (count < 1 || count > StackData::MaxStack(id))
            throw DataFileError({where + ": count " + std::to_string(count) + " is outside 1.." +
                                 std::to_string(StackData::MaxStack(id))});
        stacks.StackList[id] = count;
    }
    return stacks;
}

}  // namespace qb
