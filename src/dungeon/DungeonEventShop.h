#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "dungeon/IDungeonEvent.h"
#include "player/Player.h"
#include "player/PlayerObj.h"

namespace qb {

// A shop room: the goods on sale, drawn with the room.
class DungeonEventShop final : public IDungeonEvent {
public:
    static constexpr const char* KIND = "DungeonEventShop";

    explicit DungeonEventShop(std::vector<std::shared_ptr<PlayerObj>> playerObjs) : goods(std::move(playerObjs)) {}

    const std::vector<std::shared_ptr<PlayerObj>>& GetGoods() const { return goods; }

    // Opens the shop with the room's goods.
    void DoEvent(Player& player, const DungeonEventContext& context) override;
    // Members "kind" and "goods" (each object with its kind).
    nlohmann::json ToJson() const override;
    static std::shared_ptr<DungeonEventShop> FromJson(const nlohmann::json& j, const Player::Catalogues& catalogues);

private:
    std::vector<std::shared_ptr<PlayerObj>> goods;
};

}  // namespace qb
