#pragma once

#include "events/IEndingRoute.h"
#include "events/IEnemyInfoPanel.h"
#include "events/IEventDungeon.h"
#include "events/IEventEnemies.h"
#include "events/IEventHandOver.h"
#include "events/IEventPrizes.h"
#include "events/ISkillHealSelection.h"
#include "host/services/IRandomSource.h"
#include "persistence/ManiacManager.h"
#include "player/PlayerObjManager.h"
#include "rules/Catalogues.h"
#include "text/StringGetter.h"

namespace qb {

// Everything the events and their choices reach: texts, the one random source, the hand-over to the
// next phase, the prize and enemy draws, the run's modifiers, the catalogues, the place in the
// dungeon and the screens a choice drives. Every reference outlives every event of the scene.
struct EventContext {
    const StringGetter& strings;
    IRandomSource& random;
    IEventHandOver& game;
    // Gives objects to the adventurer and takes relics away.
    PlayerObjManager& playerObjManager;
    IEventPrizes& prizes;
    IEventEnemies& enemies;
    const ManiacManager& maniac;
    const ItemData& items;
    const RelicData& relics;
    const EnemyData& enemyData;
    const DungeonData& dungeonData;
    const IEventDungeon& dungeon;
    IEnemyInfoPanel& info;
    ISkillHealSelection& skillHeal;
    // Where the skill selection of a rest reports (the EventManager).
    ISkillHealListener& skillHealListener;
    IEndingRoute& ending;

    // The harsher events of the higher maniac levels.
    bool IsManiacEvent() const { return maniac.IsActive(ManiacManager::Type::Event); }
};

}  // namespace qb
