#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "rules/DataFileError.h"
#include "rules/Defs.h"

namespace qb {

// Reads one named member of a run object's stored form. A missing member or one of the wrong type is
// reported with the object and the member ("Skill.remainTimesOfUse: expected an integer, found
// string"), since the plain library error names neither.
namespace SaveMember {

inline std::string Where(std::string_view owner, std::string_view member) {
    return std::string(owner) + "." + std::string(member);
}

inline const nlohmann::json& Get(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    if (!object.is_object())
        throw DataFileError({std::string(owner) + ": expected an object, found " + object.type_name()});
    const auto it = object.find(member);
    if (it == object.end()) throw DataFileError({Where(owner, member) + ": missing"});
    return *it;
}

inline bool ReadBool(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const auto& v = Get(object, owner, member);
    if (!v.is_boolean())
        throw DataFileError({Where(owner, member) + ": expected true or false, found " + v.type_name()});
    return v.get<bool>();
}

inline int32_t ReadInt(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const auto& v = Get(object, owner, member);
    if (!v.is_number_integer())
        throw DataFileError({Where(owner, member) + ": expected an integer, found " + v.type_name()});
    const auto wide = v.get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX)
        throw DataFileError({Where(owner, member) + ": " + std::to_string(wide) + " is outside 32 bits"});
    return static_cast<int32_t>(wide);
}

// An enumeration is stored as its value; a value that is not a member is refused.
template <typename E>
E ReadEnum(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const int32_t value = ReadInt(object, owner, member);
    if (!Defs::IsDefined<E>(value))
        throw DataFileError({Where(owner, member) + ": " + std::to_string(value) + " is not a member"});
    return static_cast<E>(value);
}

inline const nlohmann::json& ReadArray(const nlohmann::json& object, std::string_view owner,
                                       std::string_view member) {
    const auto& v = Get(object, owner, member);
    if (!v.is_array()) throw DataFileError({Where(owner, member) + ": expected a list, found " + v.type_name()});
    return v;
}

}  // namespace SaveMember

}  // namespace qb
