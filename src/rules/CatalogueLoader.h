#pragma once

#include <string>
#include <string_view>

#include "rules/Catalogues.h"

namespace qb {

// Reads one catalogue file: a JSON object whose one key is the list field ("EnemyParameterList")
// holding the records, each an object with exactly the record's fields. Three passes: parse, shape
// (fields, types, ranges, unknown or repeated keys) and the file's own invariants (CatalogueChecks.h).
// Every problem of the file is collected; then DataFileError lists them all, each line naming the file
// (fileName as given), the record path and name, the field, what was found and what was expected.
class CatalogueLoader {
public:
    static AttackData LoadAttackData(const std::string& fileName, std::string_view json);
    static EnemyData LoadEnemyData(const std::string& fileName, std::string_view json);
    static EquipData LoadEquipData(const std::string& fileName, std::string_view json);
    static ItemData LoadItemData(const std::string& fileName, std::string_view json);
    static SkillData LoadSkillData(const std::string& fileName, std::string_view json);
    static RelicData LoadRelicData(const std::string& fileName, std::string_view json);
    static StatusChangeData LoadStatusChangeData(const std::string& fileName, std::string_view json);
    static DungeonData LoadDungeonData(const std::string& fileName, std::string_view json);

    // The same, chosen by catalogue type.
    template <typename Data> static Data Load(const std::string& fileName, std::string_view json);
};

}  // namespace qb
