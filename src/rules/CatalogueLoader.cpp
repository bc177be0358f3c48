/*
 * Turns the text of one catalogue file into its typed record list, or throws with the problems
 * found. The Load functions lead to LoadCatalogue, which parses under a RepeatedKeyWatch, reads
 * the single list through a JsonRecordReader and then runs CheckList on it. ListOf tells this
 * shared code which member and which JSON key belong to a catalogue type. All steps add to one
 * CatalogueProblems, and data is returned only if that is still empty at the end.
 */
#include "rules/CatalogueLoader.h"

#include <optional>
#include <set>

#include "rules/CatalogueProblems.h"
#include "rules/JsonRecordReader.h"

namespace qb {

namespace {

// Declared without a body, so loading a type that has no specialization fails to compile. The name
// serves both as the JSON key to read and as the start of the record paths in messages. A new
// catalogue needs a specialization here and an explicit instantiation of Load below.
template <typename Data> struct ListOf;
template <> struct ListOf<AttackData> {
    static constexpr auto member = &AttackData::AttackParameterList;
    static constexpr std::string_view name = "AttackParameterList";
};
template <> struct ListOf<EnemyData> {
    static constexpr auto member = &EnemyData::EnemyParameterList;
    static constexpr std::string_view name = "EnemyParameterList";
};
template <> struct ListOf<EquipData> {
    static constexpr auto member = &EquipData::EquipParameterList;
    static constexpr std::string_view name = "EquipParameterList";
};
template <> struct ListOf<ItemData> {
    static constexpr auto member = &ItemData::ItemParameterList;
    static constexpr std::string_view name = "ItemParameterList";
};
template <> struct ListOf<SkillData> {
    static constexpr auto member = &SkillData::SkillParameterList;
    static constexpr std::string_view name = "SkillParameterList";
};
template <> struct ListOf<RelicData> {
    static constexpr auto member = &RelicData::RelicParameterList;
    static constexpr std::string_view name = "RelicParameterList";
};
template <> struct ListOf<StatusChangeData> {
    static constexpr auto member = &StatusChangeData::StatusChangeParameterList;
    static constexpr std::string_view name = "StatusChangeParameterList";
};
template <> struct ListOf<DungeonData> {
    static constexpr auto member = &DungeonData::DungeonParameterList;
    static constexpr std::string_view name = "DungeonParameterList";
};

// Follows the parse to note keys given twice in one object. nlohmann keeps the last of them silently,
// so they are caught here, by the JSON pointer of their object, and reported with the record later.
class RepeatedKeyWatch {
public:
    // nlohmann takes the callback by value, so the watch that runs is a copy. Holding the result
    // by reference lets the copy write into the caller's RepeatedKeys, which must outlive the
    // parse.
    explicit RepeatedKeyWatch(RepeatedKeys& into) : found(into) {}

    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            // Must come before the push: the new object or array is itself an element of the
            // enclosing array, so it is that array's index which has to advance.
            EnterValue();
            // The index starts at -1 because EnterValue raises it before an element is read, which
            // makes the first element 0.
            frames.push_back(Frame{event == Event::array_start, -1, "", {}});
            break;
        case Event::key: {
            Frame& object = frames.back();
            object.key = parsed.get<std::string>();
            // insert reports false when the key was already seen in this object. A key given three
            // times is therefore noted twice.
            if (!object.keys.insert(object.key).second) found[PointerOfTop()].push_back(object.key);
            break;
        }
        // Scalars arrive as this event; objects and arrays are counted at their start instead, so
        // each array element is counted once.
        case Event::value:
            EnterValue();
            break;
        case Event::object_end:
        case Event::array_end:
            // The enclosing frame comes back with its index and keys intact, so repeats later in
            // that object are still noticed.
            frames.pop_back();
            break;
        }
        // Returning false would make nlohmann discard the value from the document.
        return true;
    }

private:
    // One frame per object or array still open, outermost first.
    struct Frame {
        bool isArray;
        long index;  // of the element being read, in an array
        std::string key;  // being read, in an object
        std::set<std::string> keys;
    };

    // A value starting inside an array is its next element.
    void EnterValue() {
        if (!frames.empty() && frames.back().isArray) ++frames.back().index;
    }

    std::string PointerOfTop() const {
        std::string pointer;
        // Stops short of the last frame, because the path to the innermost object is made of the
        // positions in those around it. For a repeated key in the third record of
        // EnemyParameterList the frames are object, array, object, giving "/EnemyParameterList/2".
        // The root object gives an empty pointer.
        for (size_t i = 0; i + 1 < frames.size(); ++i)
            pointer += "/" + (frames[i].isArray ? std::to_string(frames[i].index) : frames[i].key);
        return pointer;
    }

    RepeatedKeys& found;
    std::vector<Frame> frames;
};

// A syntax error becomes a problem line and an empty result, so the caller can end through the
// same ThrowIfAny as for other problems.
std::optional<nlohmann::json> Parse(std::string_view text, CatalogueProblems& problems, RepeatedKeys& repeated) {
    try {
        return nlohmann::json::parse(text.begin(), text.end(), RepeatedKeyWatch(repeated));
    } catch (const nlohmann::json::parse_error& e) {
        // Drop nlohmann's "[json.exception.parse_error.101] " tag; the rest names line and column.
        std::string what = e.what();
        // The tag is removed only when the text starts with it and its end is found; otherwise the
        // message is kept whole.
        if (const auto tagEnd = what.find("] "); what.starts_with("[json.exception") && tagEnd != std::string::npos)
            what.erase(0, tagEnd + 2);
        problems.Add("", what);
        return std::nullopt;
    }
}

template <typename Data> Data LoadCatalogue(const std::string& fileName, std::string_view text) {
    using List = ListOf<Data>;
    CatalogueProblems problems(fileName);
    RepeatedKeys repeated;
    Data data;
    // After a syntax error this whole branch is skipped, including the report of repeated keys
    // noted up to that point.
    if (const auto document = Parse(text, problems, repeated)) {
        JsonReadContext context{problems, repeated};
        if (!document->is_object()) {
            problems.Add("", "expected an object with the one key " + std::string(List::name));
        } else {
            JsonRecordReader file(context, *document, JsonPlace{});
            file.Field(List::name, data.*List::member);
            file.Finish();
            // Runs whether or not reading the fields added problems, so one load can report both
            // kinds.
            CheckList(data.*List::member, List::name, problems);
        }
        // Keys repeated in objects no record reader visited (inside a value already reported).
        for (const auto& [pointer, keys] : repeated)
            for (const auto& key : keys) problems.Add(pointer + "/" + key, "given more than once, expected once");
    }
    // Has to stay before the return, so that a catalogue with known problems never reaches the
    // caller.
    problems.ThrowIfAny();
    return data;
}

}  // namespace

template <typename Data> Data CatalogueLoader::Load(const std::string& fileName, std::string_view json) {
    return LoadCatalogue<Data>(fileName, json);
}

// The body of Load is in this source file, so other files can link only against the types
// instantiated here. CatalogueStore relies on this when it calls Load by type.
template AttackData CatalogueLoader::Load<AttackData>(const std::string&, std::string_view);
template EnemyData CatalogueLoader::Load<EnemyData>(const std::string&, std::string_view);
template EquipData CatalogueLoader::Load<EquipData>(const std::string&, std::string_view);
template ItemData CatalogueLoader::Load<ItemData>(const std::string&, std::string_view);
template SkillData CatalogueLoader::Load<SkillData>(const std::string&, std::string_view);
template RelicData CatalogueLoader::Load<RelicData>(const std::string&, std::string_view);
template StatusChangeData CatalogueLoader::Load<StatusChangeData>(const std::string&, std::string_view);
template DungeonData CatalogueLoader::Load<DungeonData>(const std::string&, std::string_view);

AttackData CatalogueLoader::LoadAttackData(const std::string& fileName, std::string_view json) {
    return Load<AttackData>(fileName, json);
}
EnemyData CatalogueLoader::LoadEnemyData(const std::string& fileName, std::string_view json) {
    return Load<EnemyData>(fileName, json);
}
EquipData CatalogueLoader::LoadEquipData(const std::string& fileName, std::string_view json) {
    return Load<EquipData>(fileName, json);
}
ItemData CatalogueLoader::LoadItemData(const std::string& fileName, std::string_view json) {
    return Load<ItemData>(fileName, json);
}
SkillData CatalogueLoader::LoadSkillData(const std::string& fileName, std::string_view json) {
    return Load<SkillData>(fileName, json);
}
RelicData CatalogueLoader::LoadRelicData(const std::string& fileName, std::string_view json) {
    return Load<RelicData>(fileName, json);
}
StatusChangeData CatalogueLoader::LoadStatusChangeData(const std::string& fileName, std::string_view json) {
    return Load<StatusChangeData>(fileName, json);
}
DungeonData CatalogueLoader::LoadDungeonData(const std::string& fileName, std::string_view json) {
    return Load<DungeonData>(fileName, json);
}

}  // namespace qb
