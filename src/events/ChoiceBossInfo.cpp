/*
 * Looks up the boss at the end of the level, opens its information panel, marks the player as
 * informed and returns to walking.
 */
#include "events/ChoiceBossInfo.h"

#include "dungeon/DungeonCreater.h"
#include "events/EventFlags.h"
#include "player/Player.h"
#include "rules/InputWrongException.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceBossInfo::ChoiceBossInfo(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceListen) {}

std::string ChoiceBossInfo::GetDesc() const { return Text(ID::ChoiceListenInfo); }

Defs::ENEMYS ChoiceBossInfo::FindLevelBoss(const DungeonData& dungeonData, const IEventDungeon& dungeon) {
    const DungeonLevelParameter& level = dungeonData.Level(dungeon.DungeonID(), dungeon.DungeonLevel());
    // In a level of 10 rooms, a boss floor at position 5 is passed over and the one at 10 is
    // taken.
    for (const DungeonBossFloorParameter& floor : level.BossParameters)
        if (floor.Position == level.RoomNum) return DungeonCreater::BossOf(floor, dungeon.BossID());
    throw InputWrongException();
}

// The flag is set before the return to walking, so that the automatic save made there keeps it.
bool ChoiceBossInfo::Execute(Player& player) {
    // The lookup comes before the panel opens, so when it throws, no flag has been set.
    context.info.EnterInfo(context.enemyData.At(FindLevelBoss(context.dungeonData, context.dungeon)));
    EventFlags::Add(player, Defs::EVENT_FLAG::know_boss_info);
    Move();
    return true;
}

}  // namespace qb
