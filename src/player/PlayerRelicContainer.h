#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "player/Relic.h"
#include "rules/Catalogues.h"

namespace qb {

// A character's relics in the order they were gained. It has no capacity and merges nothing: the same
// identifier may be held several times.
class PlayerRelicContainer {
public:
    PlayerRelicContainer() = default;

    std::vector<std::shared_ptr<Relic>>& GetItems() { return Items; }
    const std::vector<std::shared_ptr<Relic>>& GetItems() const { return Items; }
    void SetItems(std::vector<std::shared_ptr<Relic>> items) { Items = std::move(items); }

    // The stored form: one member "Items", the relics with their own members.
    nlohmann::json ToJson() const;
    static PlayerRelicContainer FromJson(const nlohmann::json& j, const RelicData& catalogue);

private:
    std::vector<std::shared_ptr<Relic>> Items;
};

}  // namespace qb
