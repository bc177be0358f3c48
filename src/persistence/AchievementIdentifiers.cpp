/*
 * Holds one identifier per achievement in an array indexed by the achievement's value.
 * Construction fills the array with the table's defaults, and Parse overwrites the entries that a
 * JSON object names, collecting problems as it goes and throwing them together at the end.
 * LoadFile only reads the text and hands it to Parse, and Get looks an entry up.
 */
#include "persistence/AchievementIdentifiers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/DataFileError.h"

namespace qb {

AchievementIdentifiers::AchievementIdentifiers() {
    for (const auto& row : AchievementTable::Rows())
        identifiers[static_cast<size_t>(row.id)] = std::string(row.endPointIOS);
}

AchievementIdentifiers AchievementIdentifiers::Parse(std::string_view text, const std::string& fileName) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataFileError({fileName + ": not readable JSON: " + e.what()});
    }
    if (!j.is_object()) throw DataFileError({fileName + ": expected an object of achievement names, found " + j.type_name()});

    AchievementIdentifiers result;
    std::vector<std::string> problems;
    for (const auto& item : j.items()) {
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        const auto row = std::find_if(AchievementTable::Rows().begin(), AchievementTable::Rows().end(),
                                      [&](const AchievementTable::Row& r) { return r.name == name; });
        if (row == AchievementTable::Rows().end()) {
            problems.push_back(fileName + ": " + name + ": not an achievement");
            continue;
        }
        // The type test must come first, because get<std::string>() throws on a value that is not
        // a string.
        if (!value.is_string() || value.get<std::string>().empty()) {
            problems.push_back(fileName + ": " + name + ": expected a non-empty text, found " +
                               (value.is_string() ? std::string("an empty text") : std::string(value.type_name())));
            continue;
        }
        result.identifiers[static_cast<size_t>(row->id)] = value.get<std::string>();
    }

    // Uniqueness is checked over the finished set, defaults included. Two achievements may
    // therefore swap identifiers, while a new identifier equal to the default of an achievement
    // the file leaves out is a problem.
    std::map<std::string, std::string_view> owners;
    for (const auto& row : AchievementTable::Rows()) {
        const std::string& id = result.identifiers[static_cast<size_t>(row.id)];
        const auto [it, fresh] = owners.emplace(id, row.name);
        if (!fresh)
            problems.push_back(fileName + ": " + std::string(row.name) + ": the identifier \"" + id +
                               "\" is already " + std::string(it->second) + "'s");
    }
    if (!problems.empty()) throw DataFileError(problems);
    return result;
}

AchievementIdentifiers AchievementIdentifiers::LoadFile(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / FILE_NAME;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError({path.string() + ": missing or unreadable"});
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

// Find throws for a value outside the table, so the array is never indexed out of bounds. The
// reference lives as long as this object.
const std::string& AchievementIdentifiers::Get(Achievements id) const {
    return identifiers[static_cast<size_t>(AchievementTable::Find(id).id)];
}

}  // namespace qb
