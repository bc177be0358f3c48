#pragma once

#include <cstdint>
#include <memory>

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "dungeon/IDungeonEvent.h"
#include "economy/RandomFunc.h"
#include "host/services/IRandomSource.h"
#include "rules/Catalogues.h"
#include "rules/DungeonParameter.h"

namespace qb {

// Turns a level's layout into rooms: boss rooms at the boss positions, the informant at its floor, and
// elsewhere a room whose kind is drawn from the frequencies of the range that covers the position.
// Everything a room holds is drawn when it is made. Holds no state of its own.
class DungeonCreater {
public:
    static constexpr int32_t INFOMATION_RANK = 1;
    static constexpr int32_t BOSS_BASE_RANK = 1;
    // The informant replaces only the second room from the left of the row as made.
    static constexpr int32_t INFOMATION_INDEX = 1;
    // Room kinds are drawn by percentage points.
    static constexpr int32_t FREQ_TOTAL = 100;

    struct Collaborators {
        const DungeonData& dungeonData;
        IRandomSource& random;
        const RandomFunc& randomFunc;
        const EnemyManager& enemyManager;
        // The run every enemy is made for; its difficulty also decides the normal-difficulty draw.
        const EnemyContext& enemyContext;
    };

    explicit DungeonCreater(const Collaborators& collaborators) : parts(collaborators) {}

    // createNum rooms, left to right, for the position of the level; an empty row past the level's
    // last position. Boss rooms get the boss at bossID of their candidates.
    DungeonEventList Create(int32_t dungeonID, int32_t dungeonLevel, int32_t dungeonPosition, int32_t createNum,
                            int32_t bossID) const;
    // The room at index of the row. A position no range covers raises InputWrongException.
    std::shared_ptr<IDungeonEvent> CreateSingle(const DungeonData& dungeonData, int32_t dungeonID, int32_t dungeonLevel,
                                                int32_t dungeonPosition, int32_t index, int32_t bossID) const;

    // The boss at bossID modulo the number of candidates, with base rank 1. No candidate raises
    // InputWrongException.
    std::shared_ptr<DungeonEventEnemy> CreateEventBoss(const DungeonBossFloorParameter& boss, int32_t bossID) const;
    // The boss a floor holds for the run's boss choice: the candidate at bossID modulo their number.
    // A floor without candidates or a negative choice is InputWrongException.
    static Defs::ENEMYS BossOf(const DungeonBossFloorParameter& boss, int32_t bossID);
    std::shared_ptr<DungeonEventRandom> CreateEventInfomation() const;
    // One draw R(0, 100) against the running sums enemy, random, treasure, shop (in this order).
    // Frequencies that add up to less than 100 raise InputWrongException.
    std::shared_ptr<IDungeonEvent> CreateEvent(const DungeonRoomsParameter& room) const;

    std::shared_ptr<DungeonEventEnemy> CreateEventEnemy(int32_t baseRank) const;
    std::shared_ptr<DungeonEventRandom> CreateEventRandom(int32_t baseRank) const;
    std::shared_ptr<DungeonEventTreasure> CreateEventTreasure(int32_t baseRank) const;
    std::shared_ptr<DungeonEventShop> CreateEventShop(int32_t baseRank) const;

private:
    bool IsNormal() const;

    Collaborators parts;
};

}  // namespace qb
