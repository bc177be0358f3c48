/*
 * Reads JSON values strictly into typed fields and collects every mismatch as a problem with its
 * place, instead of stopping at the first. JsonPlace carries two paths side by side: one shown in
 * messages, and a pointer that finds repeated keys. The ReadJson overloads write their output only
 * on success and otherwise report through Mismatch. Finish comes last for a record, because it
 * treats each key not yet claimed as unknown.
 */
#include "rules/JsonRecordReader.h"

#include <algorithm>
#include <cctype>

namespace qb {

namespace {

// Found values are quoted in messages as JSON, cut short when long.
constexpr size_t SHOWN_VALUE_MAX = 40;

std::string ShowJson(const nlohmann::json& value) {
    // The replace handler keeps invalid UTF-8 from throwing while a message is being built.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > SHOWN_VALUE_MAX) text = text.substr(0, SHOWN_VALUE_MAX) + "...";
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string ElementName(const nlohmann::json& element) {
    if (!element.is_object()) return "";
    // NameEN is preferred; a missing, empty or non-string name falls through to Name, then to an
    // empty string.
    for (const char* key : {"NameEN", "Name"}) {
        const auto it = element.find(key);
        if (it != element.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
            return it->get<std::string>();
    }
    return "";
}

}  // namespace

JsonPlace JsonPlace::Field(std::string_view name) const {
    // At the top level the shown path is empty, so no leading dot is added.
    std::string path = shown.empty() ? std::string(name) : shown + "." + std::string(name);
    return JsonPlace{std::move(path), pointer + "/" + std::string(name)};
}

JsonPlace JsonPlace::Element(size_t index, const nlohmann::json& element) const {
    // The name helps only the reader of a message; the pointer uses the index alone.
    return JsonPlace{RecordPath(shown, index, ElementName(element)), pointer + "/" + std::to_string(index)};
}

// Always returns false, so a reader can report and fail in one return statement.
bool Mismatch(JsonReadContext& context, const JsonPlace& place, const nlohmann::json& found,
              std::string_view expected) {
    context.problems.Add(place.shown, ShowJson(found) + ", expected " + std::string(expected));
    return false;
}

std::optional<int32_t> JsonInt32(const nlohmann::json& value) {
    // Unsigned comes first because is_number_integer is true for unsigned values too, and a huge
    // one would not fit int64_t.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(INT32_MAX)) return static_cast<int32_t>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, int32_t& out) {
    const auto number = JsonInt32(value);
    if (!number) {
        // 3000000000 is reported as outside 32 bits, whereas 2.5 is reported as the wrong kind of
        // value.
        const bool tooLarge = value.is_number_integer();
        return Mismatch(context, place, value, tooLarge ? "an integer within 32 bits" : ExpectedJson<int32_t>());
    }
    out = *number;
    return true;
}

bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, bool& out) {
    // No conversion takes place: 0 and 1 are refused.
    if (!value.is_boolean()) return Mismatch(context, place, value, ExpectedJson<bool>());
    out = value.get<bool>();
    return true;
}

bool ReadJson(JsonReadContext& context, const nlohmann::json& value, const JsonPlace& place, std::string& out) {
    if (!value.is_string()) return Mismatch(context, place, value, ExpectedJson<std::string>());
    out = value.get<std::string>();
    return true;
}

bool JsonRecordReader::MissingField(const JsonPlace& at, std::string_view expected) {
    context.problems.Add(at.shown, "missing, expected " + std::string(expected));
    return false;
}

bool JsonRecordReader::Finish() {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::ranges::find(claimed, key) != claimed.end()) continue;
        std::string what = "unknown field";
        // Exact matches were skipped above, so a match here differs only in case, such as "atk"
        // for "Atk".
        const auto near = std::ranges::find_if(claimed, [&](const std::string& c) { return SameIgnoringCase(c, key); });
        if (near != claimed.end()) what += ", did you mean " + *near + "?";
        context.problems.Add(place.Field(key).shown, what);
        whole = false;
    }
    // Repeated keys are looked up by pointer, since the parsed object holds each key once.
    if (const auto it = context.repeatedKeys.find(place.pointer); it != context.repeatedKeys.end()) {
        for (const auto& key : it->second)
            context.problems.Add(place.Field(key).shown, "given more than once, expected once");
        // Erasing the entry keeps it from being reported again.
        context.repeatedKeys.erase(it);
        whole = false;
    }
    return whole;
}

}  // namespace qb
