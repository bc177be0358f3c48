#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rules/CatalogueChecks.h"
#include "rules/CatalogueFields.h"
#include "rules/CatalogueProblems.h"
#include "rules/Defs.h"

namespace qb {

// Keys that the parse met twice in one object, by the JSON pointer of that object ("/EnemyParameterList/3").
using RepeatedKeys = std::map<std::string, std::vector<std::string>>;

// Where a value sits: the path messages show ("EnemyParameterList[12] (Ogre).HP") and its JSON pointer
// ("/EnemyParameterList/12/HP"), under which the parse noted repeated keys.
struct JsonPlace {
    std::string shown;
    std::string pointer;

    JsonPlace Field(std::string_view name) const;
    // A list element is shown with its index and its name (NameEN, else Name) when it has one.
    JsonPlace Element(size_t index, const nlohmann::json& element) const;
};

// What the readers of one file share.
struct JsonReadContext {
    CatalogueProblems& problems;
    RepeatedKeys& repeatedKeys;
};

template <typename E> inline constexpr std::string_view ENUM_TYPE_NAME = "";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::ELEMENTS> = "ELEMENTS";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::RARITY> = "RARITY";
template <>
inline constexpr std::string_view ENUM_TYPE_NAME<Defs::SKILL_ATTACK_REF_ABILITY> = "SKILL_ATTACK_REF_ABILITY";
template <>
inline constexpr std::string_view ENUM_TYPE_NAME<Defs::ENEMY_STATUS_CHANGE_TYPE> = "ENEMY_STATUS_CHANGE_TYPE";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::REGIST_STRENGTH> = "REGIST_STRENGTH";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::ENEMY_NERF_TYPE> = "ENEMY_NERF_TYPE";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::BATTLE_MOTION> = "BATTLE_MOTION";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::EFFECTS> = "EFFECTS";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::RELICS> = "RELICS";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::ENEMYS> = "ENEMYS";
template <> inline constexpr std::string_view ENUM_TYPE_NAME<Defs::ATTACKS> = "ATTACKS";

namespace detail {
struct FieldProbe {
    template <typename T> void Field(std::string_view, T&, Presence = Presence::Required);
};
template <typename T> struct IsList : std::false_type {};
template <typename T> struct IsList<std::vector<T>> : std::true_type {};

// Enumerations this short are listed by name in the message.
inline constexpr size_t LISTED_ENUM_MAX = 8;
}  // namespace detail

template <typename T>
concept CatalogueRecord = requires(detail::FieldProbe& probe, T& record) { DescribeFields(probe, record); };

// What a value of type T must look like, for messages: "an integer", "a member of ATTACKS, by name or
// value 0..110", ...
template <typename T> std::string ExpectedJson() {
    if constexpr (std::is_same_v<T, int32_t>) {
        return "an integer";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a text";
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(!ENUM_TYPE_NAME<T>.empty(), "every catalogue enumeration needs its name for messages");
        const auto& names = Defs::EnumNames<T>::names;
        std::string text = "a member of " + std::string(ENUM_TYPE_NAME<T>);
        if (names.size() <= detail::LISTED_ENUM_MAX) {
            text += " (";
            for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + std::string(names[i]);
            text += ")";
        }
        return text + ", by name or value 0.." + std::to_string(names.size() - 1);
    } else if constexpr (detail::IsList<T>::value) {
        return "a list";
    } else {
        return "a record";
    }
}

// Reports "<found>, expected <expected>" at the place; always returns false, for `return Mismatch(...)`.
bool Mismatch(JsonReadContext& context, const JsonPlace& place, const nlohmann::json& found,
              std::string_view expected);

// The one way a catalogue value is read. Each overload checks the JSON type and range, reports a
// problem with the value's path, what was found and what was expected, and never throws, so one
// pass meets every problem of a file. Returns whether the value was read whole.
bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, int32_t& out);
bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, bool& out);
bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, std::string& out);

// The value of a JSON integer that fits in 32 bits; none for anything else (3.0 included).
std::optional<int32_t> JsonInt32(const nlohmann::json& value);

// An enumeration is written as its member name ("FIRE", "delete") or as its value.
template <typename E>
    requires std::is_enum_v<E>
bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, E& out) {
    std::optional<E> member;
    if (value.is_string()) {
        member = Defs::FromString<E>(value.get_ref<const std::string&>());
    } else if (const auto number = JsonInt32(value); number && Defs::IsDefined<E>(*number)) {
        member = static_cast<E>(*number);
    }
    if (!member) return Mismatch(context, place, value, ExpectedJson<E>());
    out = *member;
    return true;
}

template <CatalogueRecord R>
bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, R& out);

// Each element that reads whole is checked at once against the invariants of its record (CheckRecord).
template <typename T>
bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, std::vector<T>& out) {
    if (!value.is_array()) return Mismatch(context, place, value, ExpectedJson<std::vector<T>>());
    out.assign(value.size(), T{});
    bool whole = true;
    for (size_t i = 0; i < value.size(); ++i) {
        const JsonPlace at = place.Element(i, value[i]);
        if (!ReadJson(context, value[i], at, out[i])) {
            whole = false;
        } else if constexpr (CatalogueRecord<T>) {
            CheckRecord(out[i], RecordSite{at.shown, i}, context.problems);
        }
    }
    return whole;
}

// Reads one JSON object into a record, field by field through its field table; then Finish reports
// the keys that no field claimed and the keys given twice.
class JsonRecordReader {
public:
    JsonRecordReader(JsonReadContext& readContext, const nlohmann::json& json, JsonPlace at)
        : context(readContext), object(json), place(std::move(at)) {}

    template <typename T> void Field(std::string_view name, T& out, Presence presence = Presence::Required) {
        claimed.emplace_back(name);
        const JsonPlace at = place.Field(name);
        const auto it = object.find(name);
        if (it == object.end()) {
            if (presence == Presence::Required) whole = MissingField(at, ExpectedJson<T>());
            return;
        }
        if (!ReadJson(context, *it, at, out)) whole = false;
    }

    // True when every field was read whole and no key was unknown or repeated.
    bool Finish();

private:
    bool MissingField(const JsonPlace& at, std::string_view expected);

    JsonReadContext& context;
    const nlohmann::json& object;
    JsonPlace place;
    std::vector<std::string> claimed;
    bool whole = true;
};

template <CatalogueRecord R>
bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, R& out) {
    if (!value.is_object()) return Mismatch(context, place, value, ExpectedJson<R>());
    JsonRecordReader reader(context, value, place);
    DescribeFields(reader, out);
    return reader.Finish();
}

}  // namespace qb
