#pragma once

#include "dungeon/DungeonManager.h"
#include "events/IEventDungeon.h"

namespace qb {

// The events' view of where the adventurer stands, read from the DungeonManager at every call.
class DungeonManagerPlace final : public IEventDungeon {
public:
    explicit DungeonManagerPlace(const DungeonManager& dungeonManager) : manager(dungeonManager) {}

    int32_t DungeonID() const override { return manager.DungeonID(); }
    int32_t DungeonLevel() const override { return manager.DungeonLevel(); }
    int32_t DungeonPosition() const override { return manager.DungeonPosition(); }
    int32_t BossID() const override { return manager.GetBossID(); }

private:
    const DungeonManager& manager;
};

}  // namespace qb
