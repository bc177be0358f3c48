#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/AchievementTable.h"

namespace qb {

// The game-services identifier of each achievement, a setting read from data/achievements.json: one
// member per achievement name, its identifier as the value. An achievement the file leaves out keeps
// its default, the key it carries on the other platform.
class AchievementIdentifiers {
public:
    using Achievements = IAchievementComponent::Achievements;
    static constexpr const char* FILE_NAME = "achievements.json";

    // Every achievement at its default identifier.
    AchievementIdentifiers();

    // Throws DataFileError listing every problem (not an object, an unknown achievement name, an
    // identifier that is not a non-empty text, two achievements with one identifier).
    static AchievementIdentifiers Parse(std::string_view text, const std::string& fileName = FILE_NAME);
    // Reads <dataFolder>/achievements.json; a missing or unreadable file is a DataFileError too.
    static AchievementIdentifiers LoadFile(const std::filesystem::path& dataFolder);

    const std::string& Get(Achievements id) const;

private:
    std::array<std::string, AchievementTable::COUNT> identifiers;
};

}  // namespace qb
