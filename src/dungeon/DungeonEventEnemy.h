#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "dungeon/DungeonRestoreContext.h"
#include "dungeon/IDungeonEvent.h"

namespace qb {

class Enemy;

// A monster room or a boss room: its enemy, made with the room, stats and first attack included.
class DungeonEventEnemy final : public IDungeonEvent {
public:
    static constexpr const char* KIND = "DungeonEventEnemy";

    explicit DungeonEventEnemy(std::shared_ptr<Enemy> e);

    const std::shared_ptr<Enemy>& GetEnemy() const { return enemy; }

    // The fight against the room's enemy.
    void DoEvent(Player& player, const DungeonEventContext& context) override;
    // Members "kind" and "enemy" (the enemy's stored form).
    nlohmann::json ToJson() const override;
    static std::shared_ptr<DungeonEventEnemy> FromJson(const nlohmann::json& j, const DungeonRestoreContext& context);

private:
    std::shared_ptr<Enemy> enemy;
};

}  // namespace qb
