#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/CatalogueProblems.h"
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

// The file a catalogue is read from: its resource name with ".json".
inline std::string CatalogueFileOf(std::string_view resourceName) { return std::string(resourceName) + ".json"; }

// Every level of every dungeon, with its index in its dungeon and its place in DungeonData as problems
// name it ("DungeonParameterList[0] (…).LevelParameters[1] (…)").
template <typename Visit> void ForEachDungeonLevel(const DungeonData& dungeons, Visit visit) {
    for (size_t d = 0; d < dungeons.DungeonParameterList.size(); ++d) {
        const auto& dungeon = dungeons.DungeonParameterList[d];
        const std::string dungeonPath = RecordPath("DungeonParameterList", d, DisplayName(dungeon));
        for (size_t l = 0; l < dungeon.LevelParameters.size(); ++l) {
            const auto& level = dungeon.LevelParameters[l];
            visit(level, l, RecordPath(dungeonPath + ".LevelParameters", l, DisplayName(level)));
        }
    }
}

}  // namespace qb
