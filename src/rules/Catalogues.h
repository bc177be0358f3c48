/*
 * Holds the loaded game data as ordered lists and gives access to their records. At, ById, ForRank
 * and Level go through detail::CatalogueAt, which throws on a position outside the list; they
 * differ in whether the number given counts from 0 or from 1. FindById searches the ID field
 * instead and returns null on a miss. The references and pointers handed out point into the
 * vectors, so they are valid only while the list is neither changed nor destroyed.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/ActivationParameter.h"
#include "rules/AttackParameter.h"
#include "rules/DungeonParameter.h"
#include "rules/EnemyParameter.h"
#include "rules/EquipParameter.h"
#include "rules/InputWrongException.h"
#include "rules/RelicParameter.h"
#include "rules/SkillParameter.h"
#include "rules/StatusChangeParameter.h"

namespace qb {

namespace detail {
// Positions count from 0: with 3 records, 0 to 2 are valid, while -1 and 3 throw. An empty list
// throws for every position.
template <typename Record>
const Record& CatalogueAt(const std::vector<Record>& list, int32_t position) {
    // An index outside the list is a data error: the asking operation is abandoned.
    if (position < 0 || static_cast<size_t>(position) >= list.size()) throw InputWrongException();
    return list[static_cast<size_t>(position)];
}
}  // namespace detail

// The eight catalogues. Each holds one ordered list; records are found by position.
struct AttackData {
    // CatalogueFileOf adds ".json" to this name to get the file that CatalogueStore opens, so
    // changing it changes the file looked for. The same holds for the other catalogues.
    static constexpr std::string_view RESOURCE_NAME = "AttackData";
    std::vector<AttackParameter> AttackParameterList;
    // The enumerator's value is used as the position, so the order of the records must match the
    // enumeration. Inserting a record in the middle shifts every later one.
    const AttackParameter& At(Defs::ATTACKS id) const {
        return detail::CatalogueAt(AttackParameterList, static_cast<int32_t>(id));
    }
    const AttackParameter& At(int32_t position) const { return detail::CatalogueAt(AttackParameterList, position); }
};

struct EnemyData {
    static constexpr std::string_view RESOURCE_NAME = "EnemyData";
    std::vector<EnemyParameter> EnemyParameterList;
    // Relies on the records being in the order of the enumeration, as for attacks.
    const EnemyParameter& At(Defs::ENEMYS id) const {
        return detail::CatalogueAt(EnemyParameterList, static_cast<int32_t>(id));
    }
    const EnemyParameter& At(int32_t position) const { return detail::CatalogueAt(EnemyParameterList, position); }
};

struct EquipData {
    static constexpr std::string_view RESOURCE_NAME = "EquipData";
    std::vector<EquipParameter> EquipParameterList;
    const EquipParameter& At(int32_t id) const { return detail::CatalogueAt(EquipParameterList, id); }
};

struct ItemData {
    static constexpr std::string_view RESOURCE_NAME = "ItemData";
    std::vector<ActivationParameter> ItemParameterList;
    // Item identifiers start at 1: identifier n is the n-th record.
    const ActivationParameter& ById(int32_t id) const { return detail::CatalogueAt(ItemParameterList, id - 1); }
    // Counts from 0, unlike ById: At(0) and ById(1) give the same record, and ById(0) asks for
    // position -1 and throws.
    const ActivationParameter& At(int32_t position) const { return detail::CatalogueAt(ItemParameterList, position); }
    // The item-use step looks for the first record with the identifier instead; nullptr when none has it.
    const ActivationParameter* FindById(int32_t id) const {
        for (const auto& r : ItemParameterList)
            if (r.ID == id) return &r;
        return nullptr;
    }
};

struct SkillData {
    static constexpr std::string_view RESOURCE_NAME = "SkillData";
    std::vector<SkillParameter> SkillParameterList;
    // Takes the identifier as a position and does not look at the record's ID field: At(3) is the
    // fourth record, while FindById(3) is the first record whose ID is 3.
    const SkillParameter& At(int32_t id) const { return detail::CatalogueAt(SkillParameterList, id); }
    const SkillParameter* FindById(int32_t id) const {
        for (const auto& r : SkillParameterList)
            if (r.ID == id) return &r;
        return nullptr;
    }
};

struct RelicData {
    static constexpr std::string_view RESOURCE_NAME = "RelicData";
    std::vector<RelicParameter> RelicParameterList;
    // Here too the enumerator's value is the position in the list.
    const RelicParameter& At(Defs::RELICS id) const {
        return detail::CatalogueAt(RelicParameterList, static_cast<int32_t>(id));
    }
    const RelicParameter& At(int32_t position) const { return detail::CatalogueAt(RelicParameterList, position); }
};

struct StatusChangeData {
    static constexpr std::string_view RESOURCE_NAME = "StatusChangeData";
    // Rank 0 would ask for position -1 and throw. CheckGrowthTables reports enemy ranks without a
    // record when the links are checked.
    std::vector<StatusChangeParameter> StatusChangeParameterList;
    // The growth table of an enemy rank; rank 1 is the first record.
    const StatusChangeParameter& ForRank(int32_t rank) const {
        return detail::CatalogueAt(StatusChangeParameterList, rank - 1);
    }
};

struct DungeonData {
    static constexpr std::string_view RESOURCE_NAME = "DungeonData";
    std::vector<DungeonParameter> DungeonParameterList;
    const DungeonParameter& At(int32_t id) const { return detail::CatalogueAt(DungeonParameterList, id); }
    // Two lookups in a row, either of which can throw. Both numbers count from 0, so Level(1, 0)
    // is the first level of the second dungeon.
    const DungeonLevelParameter& Level(int32_t dungeonId, int32_t dungeonLevel) const {
        return detail::CatalogueAt(At(dungeonId).LevelParameters, dungeonLevel);
    }
};

}  // namespace qb
