/*
 * Builds the rows of rooms a level offers. Create fills a row slot by slot through CreateSingle,
 * which settles each room in a fixed order: boss position, informant slot, then the first range
 * that covers the position. For a range, CreateEvent picks one of four kinds by frequency, and the
 * maker for that kind draws the contents. Nothing is kept between calls, so a row depends only on
 * the arguments and the collaborators.
 */
#include "dungeon/DungeonCreater.h"

#include "rules/InputWrongException.h"

namespace qb {

DungeonEventList DungeonCreater::Create(int32_t dungeonID, int32_t dungeonLevel, int32_t dungeonPosition,
                                        int32_t createNum, int32_t bossID) const {
    const DungeonLevelParameter& level = parts.dungeonData.Level(dungeonID, dungeonLevel);
    DungeonEventList row;
    // The last position still gets rooms: with RoomNum 10, position 10 gives a full row and
    // position 11 an empty one. DungeonManager asks for rows ahead of the walk, so it reaches this
    // near a level's end.
    if (dungeonPosition > level.RoomNum) return row;
    for (int32_t index = 0; index < createNum; ++index)
        row.push_back(CreateSingle(parts.dungeonData, dungeonID, dungeonLevel, dungeonPosition, index, bossID));
    return row;
}

std::shared_ptr<IDungeonEvent> DungeonCreater::CreateSingle(const DungeonData& dungeonData, int32_t dungeonID,
                                                            int32_t dungeonLevel, int32_t dungeonPosition,
                                                            int32_t index, int32_t bossID) const {
    const DungeonLevelParameter& level = dungeonData.Level(dungeonID, dungeonLevel);
    // A boss position holds only boss rooms, whatever range also covers it.
    for (const auto& boss : level.BossParameters)
        if (boss.Position == dungeonPosition) return CreateEventBoss(boss, bossID);
    // Needs a row of at least two rooms, since index 1 is never made in a shorter one.
    if (index == INFOMATION_INDEX && dungeonPosition == level.InfomationFloor) return CreateEventInfomation();
    for (const auto& room : level.RoomParameters)
        if (room.StartPosition <= dungeonPosition && dungeonPosition <= room.EndPosition) return CreateEvent(room);
    throw InputWrongException();
}

std::shared_ptr<DungeonEventEnemy> DungeonCreater::CreateEventBoss(const DungeonBossFloorParameter& boss,
                                                                   int32_t bossID) const {
    const EnemyParameter& record = parts.enemyManager.GetData(BossOf(boss, bossID));
    return std::make_shared<DungeonEventEnemy>(std::make_shared<Enemy>(record, BOSS_BASE_RANK, parts.enemyContext));
}

Defs::ENEMYS DungeonCreater::BossOf(const DungeonBossFloorParameter& boss, int32_t bossID) {
    const auto count = static_cast<int32_t>(boss.EnemyCandidate.size());
    // A count of zero would divide by zero below, and a negative choice could leave a negative
    // remainder that the cast turns into a huge index. Valid choices wrap: 7 with 3 candidates
    // picks index 1.
    if (count == 0 || bossID < 0) throw InputWrongException();
    return boss.EnemyCandidate[static_cast<size_t>(bossID % count)];
}

std::shared_ptr<DungeonEventRandom> DungeonCreater::CreateEventInfomation() const {
    return std::make_shared<DungeonEventRandom>(Defs::RANDOM_EVENT_ID::Infomation, INFOMATION_RANK);
}

std::shared_ptr<IDungeonEvent> DungeonCreater::CreateEvent(const DungeonRoomsParameter& room) const {
    // Checked before the draw, so a broken range fails every time rather than only on unlucky draws.
    const int64_t total = int64_t{room.FreqEventEnemy} + room.FreqEventRandom + room.FreqEventTreasure +
                          room.FreqEventShop;
    // A total above 100 passes, but the late kinds lose their share: with 60, 30, 20 and 10 the
    // shop's span starts at 110, beyond any draw.
    if (total < FREQ_TOTAL) throw InputWrongException();
    const int32_t a = parts.random.Range(0, FREQ_TOTAL);
    // With frequencies 50, 20, 20 and 10 the bounds run 50, 70, 90, 100, so a draw of 65 gives an
    // event room. A kind with frequency 0 adds no span and is never chosen.
    int64_t bound = room.FreqEventEnemy;
    if (a < bound) return CreateEventEnemy(room.Rank);
    bound += room.FreqEventRandom;
    if (a < bound) return CreateEventRandom(room.Rank);
    bound += room.FreqEventTreasure;
    if (a < bound) return CreateEventTreasure(room.Rank);
    bound += room.FreqEventShop;
    if (a < bound) return CreateEventShop(room.Rank);
    // Not reached: with a total of 100 or more the last bound is above every draw.
    throw InputWrongException();
}

std::shared_ptr<DungeonEventEnemy> DungeonCreater::CreateEventEnemy(int32_t baseRank) const {
    const int32_t rank = parts.randomFunc.GetRandomRankEnemy(baseRank);
    const EnemyParameter& record = parts.enemyManager.GetRandomEnemy(rank, IsNormal());
    // The enemy keeps the range's rank as its base, so a stronger draw can be marked on its door.
    return std::make_shared<DungeonEventEnemy>(std::make_shared<Enemy>(record, baseRank, parts.enemyContext));
}

std::shared_ptr<DungeonEventRandom> DungeonCreater::CreateEventRandom(int32_t baseRank) const {
    return std::make_shared<DungeonEventRandom>(parts.randomFunc.GetRandomEventID(), baseRank);
}

// The range's rank is passed on unchanged, whereas a monster room first draws a rank from it.
std::shared_ptr<DungeonEventTreasure> DungeonCreater::CreateEventTreasure(int32_t baseRank) const {
    return std::make_shared<DungeonEventTreasure>(parts.randomFunc.GetRandomObj(baseRank, Defs::TREASURE_OBJ_NUM, true));
}

std::shared_ptr<DungeonEventShop> DungeonCreater::CreateEventShop(int32_t baseRank) const {
    return std::make_shared<DungeonEventShop>(parts.randomFunc.GetRandomObj(baseRank, Defs::SHOP_OBJ_NUM, false));
}

bool DungeonCreater::IsNormal() const {
    return parts.enemyContext.maniac.GetRunDifficulty().difficulty == Defs::DIFFICULTY_TYPE::normal;
}

}  // namespace qb
