/*
 * Keeps a list of slots whose length Add and Replace leave alone: both look for a slot and swap
 * the pointer in it, and raise InputWrongException when none fits. Whether a slot is free is asked
 * of its object each time, so there is no separate count to keep in step. Saving writes the slots
 * in order, and loading rebuilds them through the caller's restoreSlot once the list length has
 * been checked.
 */
#include "player/PlayerObjContainer.h"

#include <algorithm>

#include "persistence/StoredMember.h"
#include "rules/DataFileError.h"
#include "rules/InputWrongException.h"

namespace qb {

PlayerObjContainer::PlayerObjContainer(int32_t max, std::shared_ptr<PlayerObj> Obj) : itemMax(max) {
    // All slots point at the same filler. Filling one swaps its pointer and leaves the filler
    // itself untouched, so the other slots stay empty.
    if (max > 0) Items.assign(static_cast<size_t>(max), Obj);
}

const std::shared_ptr<PlayerObj>& PlayerObjContainer::At(int32_t index) const {
    if (index < 0 || index >= Count()) throw InputWrongException();
    return Items[static_cast<size_t>(index)];
}

void PlayerObjContainer::Add(std::shared_ptr<PlayerObj> item) {
    const auto slot = std::ranges::find_if(Items, [](const auto& obj) { return !obj || !obj->IsValid(); });
    if (slot == Items.end()) throw InputWrongException();
    *slot = std::move(item);
}

void PlayerObjContainer::Replace(std::shared_ptr<PlayerObj> itemGet, const PlayerObj* itemDiscard) {
    // Compared by address, so of two equal skills the one handed in is the one that goes. Null is
    // refused below even if a slot holds null.
    const auto slot = std::ranges::find_if(Items, [&](const auto& obj) { return obj.get() == itemDiscard; });
    if (itemDiscard == nullptr || slot == Items.end()) throw InputWrongException();
    *slot = std::move(itemGet);
}

bool PlayerObjContainer::IsMax() const { return GetValidCount() >= itemMax; }

int32_t PlayerObjContainer::GetValidCount() const {
    return static_cast<int32_t>(std::ranges::count_if(Items, [](const auto& obj) { return obj && obj->IsValid(); }));
}

nlohmann::json PlayerObjContainer::ToJson() const {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& obj : Items) items.push_back(obj->ToJson());
    return nlohmann::json{{"Items", std::move(items)}, {"itemMax", itemMax}};
}

PlayerObjContainer PlayerObjContainer::FromJson(
    const nlohmann::json& j, const std::function<std::shared_ptr<PlayerObj>(const nlohmann::json&)>& restoreSlot) {
    PlayerObjContainer container;
    container.itemMax = StoredMember::ReadInt(j, "PlayerObjContainer", "itemMax");
    const auto& items = StoredMember::ReadList(j, "PlayerObjContainer", "Items");
    // The slot list must keep its full length, or every later slot rule would be off.
    if (container.itemMax < 0 || items.size() != static_cast<size_t>(container.itemMax))
        throw DataFileError({"PlayerObjContainer.Items: " + std::to_string(items.size()) + " slots, itemMax is " +
                             std::to_string(container.itemMax)});
    for (const auto& item : items) container.Items.push_back(restoreSlot(item));
    return container;
}

PlayerObjContainer PlayerObjContainer::FromJson(
    const nlohmann::json& j, int32_t slots, const std::string& where,
    const std::function<std::shared_ptr<PlayerObj>(const nlohmann::json&)>& restoreSlot) {
    // This call checks the list against its own itemMax; the check after it is against the rules.
    // Three slots with itemMax 3 pass the first and are refused by the second when slots is 4.
    PlayerObjContainer container = FromJson(j, restoreSlot);
    // A file with fewer skill slots would load and then fail at every rest that looks at all four.
    if (container.itemMax != slots)
        throw DataFileError({where + ".itemMax: " + std::to_string(container.itemMax) + ", expected " +
                             std::to_string(slots)});
    return container;
}

}  // namespace qb
