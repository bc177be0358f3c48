#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "rules/DataFileError.h"
#include "rules/Defs.h"

namespace qb {

// Reads the named members of every stored record (the run's objects, the dungeon, the statistics,
// history records, totals). A missing member or one of the wrong kind is reported with the record
// and the member ("StatisticsData.gameTime: expected a number, found string"), which the library's own
// errors do not; a number is refused unless it fits 32 bits, whether stored signed or unsigned.
namespace StoredMember {

inline std::string Where(std::string_view owner, std::string_view member) {
    return std::string(owner) + "." + std::string(member);
}

inline void ExpectObject(const nlohmann::json& object, std::string_view owner) {
    if (!object.is_object())
        throw DataFileError({std::string(owner) + ": expected a record, found " + object.type_name()});
}

inline const nlohmann::json& Get(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    ExpectObject(object, owner);
    const auto it = object.find(member);
    if (it == object.end()) throw DataFileError({Where(owner, member) + ": missing"});
    return *it;
}

inline int32_t ReadInt(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const auto& v = Get(object, owner, member);
    if (!v.is_number_integer())
        throw DataFileError({Where(owner, member) + ": expected a whole number, found " + v.type_name()});
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t{INT32_MAX})
        throw DataFileError({Where(owner, member) + ": " + std::to_string(v.get<uint64_t>()) + " is outside 32 bits"});
    const auto wide = v.get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX)
        throw DataFileError({Where(owner, member) + ": " + std::to_string(wide) + " is outside 32 bits"});
    return static_cast<int32_t>(wide);
}

inline int32_t ReadIntInRange(const nlohmann::json& object, std::string_view owner, std::string_view member,
                              int32_t low, int32_t high) {
    const int32_t v = ReadInt(object, owner, member);
    if (v < low || v > high)
        throw DataFileError({Where(owner, member) + ": " + std::to_string(v) + " is outside " + std::to_string(low) +
                             " to " + std::to_string(high)});
    return v;
}

// A play time or a fastest time: a finite number of seconds, not below zero, that fits a float.
inline float ReadSeconds(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const auto& v = Get(object, owner, member);
    if (!v.is_number())
        throw DataFileError({Where(owner, member) + ": expected a number, found " + v.type_name()});
    const double d = v.get<double>();
    if (!std::isfinite(d)) throw DataFileError({Where(owner, member) + ": not a finite number of seconds"});
    if (d < 0.0 || d > double{std::numeric_limits<float>::max()})
        throw DataFileError({Where(owner, member) + ": " + v.dump() + " seconds is out of range"});
    return static_cast<float>(d);
}

inline bool ReadBool(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const auto& v = Get(object, owner, member);
    if (!v.is_boolean())
        throw DataFileError({Where(owner, member) + ": expected true or false, found " + v.type_name()});
    return v.get<bool>();
}

inline std::string ReadText(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const auto& v = Get(object, owner, member);
    if (!v.is_string()) throw DataFileError({Where(owner, member) + ": expected a text, found " + v.type_name()});
    return v.get<std::string>();
}

inline const nlohmann::json& ReadList(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const auto& v = Get(object, owner, member);
    if (!v.is_array()) throw DataFileError({Where(owner, member) + ": expected a list, found " + v.type_name()});
    return v;
}

// An enumeration is stored as its value; a value that is not a member is refused.
template <typename E>
E ReadEnum(const nlohmann::json& object, std::string_view owner, std::string_view member) {
    const int32_t value = ReadInt(object, owner, member);
    if (!Defs::IsDefined<E>(value))
        throw DataFileError({Where(owner, member) + ": " + std::to_string(value) + " is not a member"});
    return static_cast<E>(value);
}

}  // namespace StoredMember

}  // namespace qb
