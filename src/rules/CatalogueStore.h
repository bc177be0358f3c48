#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/CatalogueLinks.h"
#include "rules/Catalogues.h"

namespace qb {

// Fetches the eight catalogues by resource name from one data folder ("AttackData" is
// <folder>/AttackData.json). Each is loaded and checked on first fetch and then shared, unchanged,
// for the life of the store; every fetch returns the same object. A file that is missing or breaks an
// invariant raises DataFileError naming the file, record and field.
class CatalogueStore {
public:
    explicit CatalogueStore(std::filesystem::path dataFolder);
    ~CatalogueStore();
    CatalogueStore(const CatalogueStore&) = delete;
    CatalogueStore& operator=(const CatalogueStore&) = delete;

    const std::filesystem::path& DataFolder() const { return folder; }

    const AttackData& GetAttackData() const;
    const EnemyData& GetEnemyData() const;
    const EquipData& GetEquipData() const;
    const ItemData& GetItemData() const;
    const SkillData& GetSkillData() const;
    const RelicData& GetRelicData() const;
    const StatusChangeData& GetStatusChangeData() const;
    const DungeonData& GetDungeonData() const;

    template <typename Data> const Data& Get() const;

    // Loads every catalogue now and checks the links between them (an enemy's attacks exist in
    // AttackData, a boss candidate in EnemyData, every rank has its growth table); throws DataFileError
    // listing every problem of every file.
    void LoadAll() const;
    // The same without throwing: the problems are added to the list, and the catalogues that loaded
    // are returned (null for those that did not), so that further checks can look at them.
    CatalogueSet LoadAll(std::vector<std::string>& problems) const;

private:
    struct Cache;
    std::filesystem::path folder;
    std::unique_ptr<Cache> cache;
};

template <> inline const AttackData& CatalogueStore::Get<AttackData>() const { return GetAttackData(); }
template <> inline const EnemyData& CatalogueStore::Get<EnemyData>() const { return GetEnemyData(); }
template <> inline const EquipData& CatalogueStore::Get<EquipData>() const { return GetEquipData(); }
template <> inline const ItemData& CatalogueStore::Get<ItemData>() const { return GetItemData(); }
template <> inline const SkillData& CatalogueStore::Get<SkillData>() const { return GetSkillData(); }
template <> inline const RelicData& CatalogueStore::Get<RelicData>() const { return GetRelicData(); }
template <> inline const StatusChangeData& CatalogueStore::Get<StatusChangeData>() const {
    return GetStatusChangeData();
}
template <> inline const DungeonData& CatalogueStore::Get<DungeonData>() const { return GetDungeonData(); }

}  // namespace qb
