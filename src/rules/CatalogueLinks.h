#pragma once

#include <string>
#include <vector>

#include "rules/Catalogues.h"

namespace qb {

// The loaded catalogues whose links are checked; a catalogue that failed to load is null, and the
// checks that need it are left out.
struct CatalogueSet {
    const AttackData* attacks = nullptr;
    const EnemyData* enemies = nullptr;
    const StatusChangeData* growth = nullptr;
    const DungeonData* dungeons = nullptr;
    const EquipData* equips = nullptr;
    const ItemData* items = nullptr;
    const SkillData* skills = nullptr;
    const RelicData* relics = nullptr;
};

// The references from one catalogue into another: every attack an enemy names exists in AttackData,
// every boss candidate in EnemyData, every enemy rank has its growth table in StatusChangeData, and
// every rank a dungeon's room range uses has an enemy that can be drawn at random. Returns one line
// per problem, named by the file and record that hold the reference.
std::vector<std::string> CheckCatalogueLinks(const CatalogueSet& set);

}  // namespace qb
