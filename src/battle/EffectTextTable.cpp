/*
 * Loads the effect texts from JSON, checks them and looks them up by effect. LoadFile reads the
 * bytes and hands them to Parse, which gathers problems in a Checker while it goes on reading, so
 * one run reports as many faults of the data as possible. Failures that leave nothing to go on
 * with, such as broken JSON or a missing list, are thrown at once. A table is returned only when
 * no problem was gathered, which is what lets Find treat a missing row as an error.
 */
#include "battle/EffectTextTable.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

constexpr std::string_view LIST = "EffectTextList";
constexpr std::array<std::string_view, 5> FIELDS{"Effect", "Name", "NameEN", "Desc", "DescEN"};

// Collects every problem of the file before failing.
class Checker {
public:
    explicit Checker(std::string_view fileName) : file(fileName) {}
    // Yields lines such as "EffectText.json: EffectTextList[3].Name: missing".
    void Problem(const std::string& where, const std::string& what) {
        problems.push_back(file + ": " + where + ": " + what);
    }
    void ThrowIfAny() const {
        if (!problems.empty()) throw DataFileError(problems);
    }

private:
    std::string file;
    std::vector<std::string> problems;
};

// Reports a bad field and returns an empty text instead of throwing, so that the caller can go on
// to the next field.
std::string ReadText(const nlohmann::json& record, std::string_view field, const std::string& where, Checker& check) {
    const auto it = record.find(field);
    if (it == record.end()) {
        check.Problem(where + "." + std::string(field), "missing");
        return {};
    }
    if (!it->is_string()) {
        check.Problem(where + "." + std::string(field), std::string("expected a text, found ") + it->type_name());
        return {};
    }
    auto text = it->get<std::string>();
    if (text.empty()) check.Problem(where + "." + std::string(field), "empty text");
    return text;
}

}  // namespace

EffectTextTable EffectTextTable::LoadFile(const std::filesystem::path& dataFolder) {
    const auto path = dataFolder / FILE_NAME;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError({std::string(FILE_NAME) + ": cannot be opened at " + path.string()});
    // Read in chunks: the stream-iterator form trips a false null-dereference warning in release builds.
    std::string text;
    // The last read usually comes up short and sets the fail state, so gcount() decides whether
    // bytes are still to be added; the loop ends when a read delivers none.
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<size_t>(in.gcount()));
    // Reaching the end also sets the fail state, so only bad() tells a real read error apart.
    if (in.bad()) throw DataFileError({std::string(FILE_NAME) + ": could not be read to its end"});
    return Parse(FILE_NAME, text);
}

EffectTextTable EffectTextTable::Parse(std::string_view fileName, std::string_view text) {
    Checker check(fileName);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataFileError({std::string(fileName) + ": " + e.what()});
    }
    // The order of the tests matters: the list is accessed only once root is known to be an object
    // that contains it.
    if (!root.is_object() || !root.contains(LIST) || !root[std::string(LIST)].is_array())
        throw DataFileError({std::string(fileName) + ": " + std::string(LIST) + ": missing or not a list"});
    for (const auto& [key, value] : root.items())
        if (key != LIST) check.Problem(key, "unknown key");

    EffectTextTable table;
    // The effects that have a row so far; it exposes duplicates in the loop and gaps after it.
    std::set<Defs::EFFECTS> seen;
    const auto& list = root[std::string(LIST)];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(LIST) + "[" + std::to_string(i) + "]";
        const auto& record = list[i];
        if (!record.is_object()) {
            check.Problem(where, std::string("expected an object, found ") + record.type_name());
            continue;
        }
        for (const auto& [key, value] : record.items())
            if (std::ranges::find(FIELDS, key) == FIELDS.end()) check.Problem(where + "." + key, "unknown key");
        Row row;
        const std::string effectName = ReadText(record, "Effect", where, check);
        const auto effect = Defs::FromString<Defs::EFFECTS>(effectName);
        // An empty name was already reported by ReadText, so it is skipped here. The insert in the
        // last condition also does the recording, so an effect enters the set only if it is known
        // and not Stack.
        if (!effectName.empty() && !effect)
            check.Problem(where + ".Effect", "\"" + effectName + "\" is not an effect");
        else if (effect == Defs::EFFECTS::Stack)
            check.Problem(where + ".Effect", "Stack never shows an icon and has no text");
        else if (effect && !seen.insert(*effect).second)
            check.Problem(where + ".Effect", "\"" + effectName + "\" has a row already");
        row.Name = ReadText(record, "Name", where, check);
        row.NameEN = ReadText(record, "NameEN", where, check);
        row.Desc = ReadText(record, "Desc", where, check);
        row.DescEN = ReadText(record, "DescEN", where, check);
        // A duplicate or Stack row is added too, but its problem is on record by then and the
        // table is never returned.
        if (effect) {
            row.effect = *effect;
            table.rows.push_back(std::move(row));
        }
    }
    // Walks the enumeration by number, which requires its values to run from 0 to EFFECTS_COUNT -
    // 1 without gaps. A misspelt effect name is therefore usually reported twice, once at its row
    // and once here as missing.
    for (int32_t v = 0; v < Defs::EFFECTS_COUNT; ++v) {
        const auto effect = static_cast<Defs::EFFECTS>(v);
        if (effect != Defs::EFFECTS::Stack && !seen.contains(effect))
            check.Problem(std::string(LIST), "no row for \"" + std::string(Defs::ToString(effect)) + "\"");
    }
    check.ThrowIfAny();
    return table;
}

// The reference points into the table, so it holds no longer than the table does.
const EffectTextTable::Row& EffectTextTable::Find(Defs::EFFECTS effect) const {
    if (effect == Defs::EFFECTS::Stack)
        throw NotImplementedError("EffectTextTable::Find: Stack is never stored and has no text");
    const auto it = std::ranges::find(rows, effect, &Row::effect);
    if (it == rows.end())
        throw NotImplementedError("EffectTextTable::Find: no text for effect " +
                                  std::to_string(static_cast<int32_t>(effect)));
    return *it;
}

}  // namespace qb
