#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "player/PlayerObj.h"

namespace qb {

// A fixed number of slots for objects of one kind. A slot is free when its object is not valid; the
// list always has itemMax entries. Objects are shared: Replace finds the very object it is given.
class PlayerObjContainer {
public:
    // Every slot receives the one filler object (none when max <= 0).
    PlayerObjContainer(int32_t max, std::shared_ptr<PlayerObj> Obj);

    const std::vector<std::shared_ptr<PlayerObj>>& GetItems() const { return Items; }
    void SetItems(std::vector<std::shared_ptr<PlayerObj>> items) { Items = std::move(items); }
    int32_t GetItemMax() const { return itemMax; }
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    // The object in a slot; an index outside the slots raises InputWrongException.
    const std::shared_ptr<PlayerObj>& At(int32_t index) const;

    // Into the lowest free slot; a container without a free slot raises InputWrongException.
    void Add(std::shared_ptr<PlayerObj> item);
    // Into the first slot holding exactly itemDiscard (the same object, not an equal one); an object
    // that is not in the container raises InputWrongException.
    void Replace(std::shared_ptr<PlayerObj> itemGet, const PlayerObj* itemDiscard);
    // Every slot holds a valid object.
    bool IsMax() const;
    int32_t GetValidCount() const;

    // The stored form: members "Items" (every slot's object) and "itemMax". Slot objects come back
    // through restoreSlot, which knows the container's kind.
    nlohmann::json ToJson() const;
    static PlayerObjContainer FromJson(const nlohmann::json& j,
                                       const std::function<std::shared_ptr<PlayerObj>(const nlohmann::json&)>& restoreSlot);
    // The same, for slots whose number is fixed by the rules (the adventurer's two items, four skills,
    // two pieces of equipment): a stored container of another size is refused, naming `where`.
    static PlayerObjContainer FromJson(const nlohmann::json& j, int32_t slots, const std::string& where,
                                       const std::function<std::shared_ptr<PlayerObj>(const nlohmann::json&)>& restoreSlot);

private:
    PlayerObjContainer() = default;
    std::vector<std::shared_ptr<PlayerObj>> Items;
    int32_t itemMax = 0;
};

}  // namespace qb
