#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "dungeon/IDungeonEvent.h"
#include "player/Player.h"
#include "player/PlayerObj.h"

namespace qb {

// A treasure room: the objects the adventurer may pick one of, drawn with the room.
class DungeonEventTreasure final : public IDungeonEvent {
public:
    static constexpr const char* KIND = "DungeonEventTreasure";

    explicit DungeonEventTreasure(std::vector<std::shared_ptr<PlayerObj>> playerObjs) : rewards(std::move(playerObjs)) {}

    const std::vector<std::shared_ptr<PlayerObj>>& GetRewards() const { return rewards; }

    // Offers the room's objects as a one-of-several reward.
    void DoEvent(Player& player, const DungeonEventContext& context) override;
    // Members "kind" and "rewards" (each object with its kind).
    nlohmann::json ToJson() const override;
    static std::shared_ptr<DungeonEventTreasure> FromJson(const nlohmann::json& j, const Player::Catalogues& catalogues);

private:
    std::vector<std::shared_ptr<PlayerObj>> rewards;
};

}  // namespace qb
