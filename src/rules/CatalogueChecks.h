#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "rules/Catalogues.h"
#include "rules/CatalogueProblems.h"

// The invariants a catalogue file keeps on its own, without the other catalogues: identifiers equal to
// positions, parallel lists of equal length, weights and prices not negative, room tables that add up
// and cover their level. The loader runs CheckRecord on every record that was read whole, and
// CheckList on each catalogue's list.
namespace qb {

// A record as the checks see it: its path in the file ("EnemyParameterList[12] (Ogre)") and its position
// in the list that holds it.
struct RecordSite {
    std::string_view path;
    size_t position;
};

// Records with no invariant of their own.
template <typename Record> void CheckRecord(const Record&, const RecordSite&, CatalogueProblems&) {}

void CheckRecord(const AttackParameter& r, const RecordSite& site, CatalogueProblems& problems);
void CheckRecord(const EnemyParameter& r, const RecordSite& site, CatalogueProblems& problems);
void CheckRecord(const EquipParameter& r, const RecordSite& site, CatalogueProblems& problems);
void CheckRecord(const ActivationParameter& r, const RecordSite& site, CatalogueProblems& problems);
void CheckRecord(const SkillParameter& r, const RecordSite& site, CatalogueProblems& problems);
void CheckRecord(const RelicParameter& r, const RecordSite& site, CatalogueProblems& problems);
void CheckRecord(const DungeonRoomsParameter& r, const RecordSite& site, CatalogueProblems& problems);
void CheckRecord(const DungeonLevelParameter& r, const RecordSite& site, CatalogueProblems& problems);
void CheckRecord(const DungeonParameter& r, const RecordSite& site, CatalogueProblems& problems);

// Lists with no invariant of their own.
template <typename Record> void CheckList(const std::vector<Record>&, std::string_view, CatalogueProblems&) {}

void CheckList(const std::vector<AttackParameter>& list, std::string_view name, CatalogueProblems& problems);
void CheckList(const std::vector<EnemyParameter>& list, std::string_view name, CatalogueProblems& problems);
void CheckList(const std::vector<EquipParameter>& list, std::string_view name, CatalogueProblems& problems);
void CheckList(const std::vector<ActivationParameter>& list, std::string_view name, CatalogueProblems& problems);
void CheckList(const std::vector<SkillParameter>& list, std::string_view name, CatalogueProblems& problems);
void CheckList(const std::vector<RelicParameter>& list, std::string_view name, CatalogueProblems& problems);
void CheckList(const std::vector<DungeonParameter>& list, std::string_view name, CatalogueProblems& problems);

}  // namespace qb
