#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Defs.h"

namespace qb {

// The room table for a range of positions, both ends inclusive.
struct DungeonRoomsParameter {
    std::string Name;  // not read by any rule
    int32_t StartPosition = 0;
    int32_t EndPosition = 0;
    int32_t Rank = 1;
    int32_t FreqEventEnemy = 0;  // the four frequencies add up to 100
    int32_t FreqEventRandom = 0;
    int32_t FreqEventShop = 0;
    int32_t FreqEventTreasure = 0;
    int32_t PercentageSecretEvent = 0;  // not read by any rule
};

// A position that holds a boss: one of the candidates, by the run's boss choice.
struct DungeonBossFloorParameter {
    std::string Name;  // not read by any rule
    int32_t Position = 0;
    std::vector<Defs::ENEMYS> EnemyCandidate;
};

// One level: positions 0 to RoomNum hold rooms, and the final boss stands at RoomNum.
struct DungeonLevelParameter {
    std::string Name;
    std::string NameEN;
    int32_t RoomNum = 0;
    std::vector<DungeonRoomsParameter> RoomParameters;
    std::vector<DungeonBossFloorParameter> BossParameters;
    int32_t InfomationFloor = 0;
};

// One dungeon with its levels in order of descent.
struct DungeonParameter {
    std::string Name;
    std::string NameEN;
    std::vector<DungeonLevelParameter> LevelParameters;
};

}  // namespace qb
