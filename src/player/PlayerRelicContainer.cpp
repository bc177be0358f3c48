/*
 * Turns the relic list into JSON and back in the same order, leaving each relic's own members to
 * Relic.
 */
#include "player/PlayerRelicContainer.h"

#include "persistence/StoredMember.h"

namespace qb {

nlohmann::json PlayerRelicContainer::ToJson() const {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& relic : Items) items.push_back(relic->ToJson());
    return nlohmann::json{{"Items", std::move(items)}};
}

PlayerRelicContainer PlayerRelicContainer::FromJson(const nlohmann::json& j, const RelicData& catalogue) {
    PlayerRelicContainer container;
    // A relic whose position the catalogue lacks throws, so no shortened list is returned.
    for (const auto& item : StoredMember::ReadList(j, "PlayerRelicContainer", "Items"))
        container.Items.push_back(std::make_shared<Relic>(Relic::FromJson(item, catalogue)));
    return container;
}

}  // namespace qb
