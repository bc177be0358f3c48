#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The path of a list element as messages show it: its index and, when it has one, its name
// ("EnemyParameterList[12] (Ogre)").
std::string RecordPath(std::string_view list, size_t index, std::string_view name);

// The name a record is shown by in paths: its English name, else its Japanese one; may be empty.
template <typename Record> std::string_view DisplayName(const Record& r) {
    if constexpr (requires { r.NameEN; })
        if (!r.NameEN.empty()) return r.NameEN;
    return r.Name;
}

// The problems found in one catalogue file, each line already prefixed with the file name:
// "EnemyData.json: EnemyParameterList[12] (Ogre).AttackPatternFrequency: 3 entries, AttackPattern has 4".
class CatalogueProblems {
public:
    explicit CatalogueProblems(std::string fileName) : file(std::move(fileName)) {}

    // where: the record path and field ("EnemyParameterList[12] (Ogre).HP"); empty for the whole file.
    void Add(std::string_view where, std::string_view what);

    const std::string& FileName() const { return file; }
    size_t Count() const { return lines.size(); }
    const std::vector<std::string>& Lines() const { return lines; }

    // Throws DataFileError with every line, if there is one.
    void ThrowIfAny() const;

private:
    std::string file;
    std::vector<std::string> lines;
};

}  // namespace qb
