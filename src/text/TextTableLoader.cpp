/*
 * Turns one JSON file into a checked TextTable, or throws a DataFileError with the problems found
 * in it. The bytes are read first, then parsed while a watch follows the parser's events to note
 * repeated keys, which the finished document no longer shows. A check then goes through the
 * records, matching each to its slot by name and comparing its placeholders with the slot's value
 * count. Problems are collected rather than thrown on the spot, so one run can show many, and the
 * table is built only if there are none.
 */
#include "text/TextTableLoader.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/DataFileError.h"

namespace qb {

namespace {

using Json = nlohmann::json;

constexpr std::string_view LIST_FIELD = "Texts";
constexpr std::string_view ID_FIELD = "ID";
// The position matters: CheckRecord reads entry 0 as the Japanese text and entry 1 as the English
// one.
constexpr std::string_view LANGUAGE_FIELDS[] = {"jp", "en"};

std::string Values(int32_t n) { return std::to_string(n) + (n == 1 ? " value" : " values"); }

// A key that appears twice in one object. nlohmann keeps only the last one silently, so the parse
// watches for them itself.
struct DuplicateKey {
    std::string path;               // where the object is, e.g. "Texts[3]"
    std::optional<size_t> record;   // the record of the text list, when the object is one
    std::string key;
};

// Follows the parse with a stack of frames, one for each object or array still open, so that a
// repeated key can be reported with its place.
class DuplicateKeyWatch {
public:
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            // Counts the new object in its surrounding array, which must happen before the push
            // puts another frame on top.
            EnterElement();
            frames.push_back(Frame{false});
            break;
        case Json::parse_event_t::array_start:
            EnterElement();
            frames.push_back(Frame{true});
            break;
        case Json::parse_event_t::value:
            EnterElement();
            break;
        case Json::parse_event_t::key:
            OnKey(parsed.get<std::string>());
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            frames.pop_back();
            break;
        }
        // True tells the parser to keep the element; the watch only observes.
        return true;
    }

    std::vector<DuplicateKey> found;

private:
    // For an array, index is the current element and started tells whether there has been one; for
    // an object, keys holds those seen so far and key the latest.
    struct Frame {
        bool isArray;
        size_t index = 0;
        bool started = false;
        std::set<std::string> keys{};
        std::string key{};
    };

    void EnterElement() {
        if (frames.empty() || !frames.back().isArray) return;
        Frame& list = frames.back();
        // The first element leaves the index at 0, so three elements give 0, 1, 2.
        if (list.started) ++list.index;
        list.started = true;
    }

    void OnKey(const std::string& key) {
        Frame& object = frames.back();
        // The insert fails for a key already in the set, so a key given three times is reported
        // twice.
        if (!object.keys.insert(key).second) found.push_back(DuplicateKey{Path(), RecordIndex(), key});
        object.key = key;
    }

    // The path of the innermost object, built from the keys and indices of the frames around it.
    std::string Path() const {
        std::string path;
        // The last frame is the object itself and adds nothing. For a record, the frames before it
        // are the root with key Texts and an array at, say, index 3, which gives "Texts[3]"; for
        // the root object the path is empty.
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            if (frames[i].isArray) {
                path += "[" + std::to_string(frames[i].index) + "]";
            } else {
                if (!path.empty()) path += '.';
                path += frames[i].key;
            }
        }
        return path;
    }

    std::optional<size_t> RecordIndex() const {
        // A record sits exactly three frames deep: root object, Texts array, record. An object
        // nested inside a record is deeper and is reported by its path instead.
        const bool inRecord = frames.size() == 3 && !frames[0].isArray && frames[0].key == LIST_FIELD &&
                              frames[1].isArray;
        if (!inRecord) return std::nullopt;
        return frames[1].index;
    }

    std::vector<Frame> frames;
};

// Checks the records of one file and collects what is wrong with them.
class TableCheck {
public:
    // The texts and firstRecord lists run parallel to the slots, so one row number serves all
    // three.
    TableCheck(const std::string& fileName, std::span<const TextSlot> slotList)
        : file(fileName), slots(slotList), texts(slotList.size()), firstRecord(slotList.size()) {
        for (size_t i = 0; i < slots.size(); ++i) slotByName.emplace(slots[i].name, i);
    }

    void CheckDocument(const Json& doc, const std::vector<DuplicateKey>& duplicates) {
        if (!doc.is_object()) {
            Problem("", std::string("found ") + doc.type_name() + ", expected an object with the list Texts");
            return;
        }
        for (const auto& [key, value] : doc.items()) {
            if (key != LIST_FIELD) Problem(key, "unknown field, expected Texts");
        }
        const auto list = doc.find(LIST_FIELD);
        if (list == doc.end()) {
            Problem(std::string(LIST_FIELD), "missing, expected a list of texts");
            return;
        }
        if (!list->is_array()) {
            Problem(std::string(LIST_FIELD), std::string("found ") + list->type_name() + ", expected a list of texts");
            return;
        }
        for (size_t i = 0; i < list->size(); ++i) CheckRecord(i, (*list)[i]);
        for (const DuplicateKey& d : duplicates) ReportDuplicateKey(d, *list);
        // Runs after all records, since only then is it known which slots went without. A slot
        // whose record had a faulty text counts as present and is not reported again as missing.
        for (size_t i = 0; i < slots.size(); ++i) {
            if (firstRecord[i]) continue;
            Problem(std::string(LIST_FIELD), std::string(slots[i].name) + ": no record, expected one with jp and en");
        }
    }

    bool Failed() const { return !problems.empty(); }
    const std::vector<std::string>& Problems() const { return problems; }

    // Call only when Failed is false after CheckDocument: then each slot has had a record with two
    // accepted texts, so every optional holds a value. The result follows slot order, whatever the
    // order in the file.
    std::vector<TextPair> Texts() const {
        std::vector<TextPair> out;
        out.reserve(texts.size());
        for (const auto& t : texts) out.push_back(*t);
        return out;
    }

private:
    void Problem(const std::string& where, const std::string& what) {
        // Gives, for example, "text/Tips.json: Texts[3].jp: missing, expected a text"; an empty
        // place is left out along with its colon.
        problems.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // "Texts[3]", with the identifier added when the record names one the code knows.
    std::string RecordLabel(size_t index, const Json& record) const {
        std::string label = std::string(LIST_FIELD) + "[" + std::to_string(index) + "]";
        if (record.is_object()) {
            const auto id = record.find(ID_FIELD);
            if (id != record.end() && id->is_string() && slotByName.contains(id->get<std::string>())) {
                label += " (" + id->get<std::string>() + ")";
            }
        }
        return label;
    }

    std::optional<size_t> CheckIdentifier(const std::string& label, const Json& record) {
        const auto id = record.find(ID_FIELD);
        const std::string where = label + "." + std::string(ID_FIELD);
        if (id == record.end()) {
            Problem(where, "missing, expected an identifier");
            return std::nullopt;
        }
        if (!id->is_string()) {
            Problem(where, std::string("found ") + id->type_name() + ", expected an identifier");
            return std::nullopt;
        }
        const auto slot = slotByName.find(id->get<std::string>());
        if (slot == slotByName.end()) {
            Problem(where, "unknown identifier \"" + id->get<std::string>() + "\"");
            return std::nullopt;
        }
        return slot->second;
    }

    void CheckRecord(size_t index, const Json& record) {
        const std::string label = RecordLabel(index, record);
        if (!record.is_object()) {
            Problem(label, std::string("found ") + record.type_name() + ", expected an object with ID, jp and en");
            return;
        }
        // Without a known identifier the fields are still checked for presence and type, so their
        // problems show in the same run.
        const std::optional<size_t> slot = CheckIdentifier(label, record);
        for (const auto& [key, value] : record.items()) {
            const bool known = key == ID_FIELD || key == LANGUAGE_FIELDS[0] || key == LANGUAGE_FIELDS[1];
            if (!known) Problem(label + "." + key, "unknown field, expected ID, jp or en");
        }
        const std::optional<std::string> jp = ReadText(label, record, LANGUAGE_FIELDS[0], slot);
        const std::optional<std::string> en = ReadText(label, record, LANGUAGE_FIELDS[1], slot);
        if (!slot) return;
        // The first record for a slot counts: if records 4 and 9 both name ChoiceRest, the later
        // one is reported with "first given at Texts[4]" and its texts are dropped.
        if (firstRecord[*slot]) {
            Problem(label + "." + std::string(ID_FIELD),
                    "duplicate, first given at " + std::string(LIST_FIELD) + "[" +
                        std::to_string(*firstRecord[*slot]) + "]");
            return;
        }
        firstRecord[*slot] = index;
        if (jp && en) texts[*slot] = TextPair{*jp, *en};
    }

    std::optional<std::string> ReadText(const std::string& label, const Json& record, std::string_view field,
                                        std::optional<size_t> slot) {
        const std::string where = label + "." + std::string(field);
        const auto value = record.find(field);
        if (value == record.end()) {
            Problem(where, "missing, expected a text");
            return std::nullopt;
        }
        if (!value->is_string()) {
            Problem(where, std::string("found ") + value->type_name() + ", expected a text");
            return std::nullopt;
        }
        std::string text = value->get<std::string>();
        if (slot && !CheckText(where, slots[*slot], text)) return std::nullopt;
        return text;
    }

    // The text must show exactly the values the code puts into it: every place below the slot's count
    // at least once, and none beyond it.
    bool CheckText(const std::string& where, const TextSlot& slot, const std::string& text) {
        if (slot.emptyText) {
            if (text.empty()) return true;
            Problem(where, "found \"" + text + "\", expected the empty text");
            return false;
        }
        if (text.empty()) {
            Problem(where, "empty, expected a text");
            return false;
        }
        // Texts that take no values are read too, so a stray brace is refused there as well.
        const PlaceholderFormat::Scan scan = PlaceholderFormat::Read(text);
        if (!scan.problem.empty()) {
            Problem(where, scan.problem);
            return false;
        }
        bool ok = true;
        // The set folds repeats, so with two values "{0} {0} {1}" passes. "{0} {2}" gives two
        // problems: 2 is beyond the count, and {1} is lacking.
        std::set<int32_t> seen(scan.indices.begin(), scan.indices.end());
        for (const int32_t index : seen) {
            if (index >= slot.valueCount) {
                Problem(where, "placeholder {" + std::to_string(index) + "}, but this text takes " +
                                   Values(slot.valueCount));
                ok = false;
            }
        }
        for (int32_t index = 0; index < slot.valueCount; ++index) {
            if (!seen.contains(index)) {
                Problem(where, "lacks placeholder {" + std::to_string(index) + "}, this text takes " +
                                   Values(slot.valueCount));
                ok = false;
            }
        }
        return ok;
    }

    void ReportDuplicateKey(const DuplicateKey& d, const Json& list) {
        // If Texts itself is given twice, the document holds just one of the lists, and an index
        // noted in the other may lie past its end; the path is used then.
        if (d.record && *d.record < list.size()) {
            Problem(RecordLabel(*d.record, list[*d.record]) + "." + d.key, "given more than once in the record");
            return;
        }
        Problem(d.path.empty() ? d.key : d.path + "." + d.key, "given more than once");
    }

    const std::string& file;
    std::span<const TextSlot> slots;
    std::map<std::string_view, size_t, std::less<>> slotByName;
    std::vector<std::optional<TextPair>> texts;
    std::vector<std::optional<size_t>> firstRecord;
    std::vector<std::string> problems;
};

}  // namespace

TextTable TextTableLoader::Load(const std::string& fileName, std::string_view json, std::span<const TextSlot> slots) {
    DuplicateKeyWatch watch;
    Json doc;
    try {
        // The std::ref makes the parser call this very watch; a copy would gather the duplicates
        // and leave watch.found empty.
        doc = Json::parse(json.begin(), json.end(), std::ref(watch));
    } catch (const Json::parse_error& e) {
        throw DataFileError({fileName + ": not valid JSON: " + e.what()});
    }
    TableCheck check(fileName, slots);
    check.CheckDocument(doc, watch.found);
    if (check.Failed()) throw DataFileError(check.Problems());
    return TextTable(fileName, slots, check.Texts());
}

TextTable TextTableLoader::LoadFile(const std::filesystem::path& path, const std::string& fileName,
                                    std::span<const TextSlot> slots) {
    // Opened at the end so that tellg gives the size, and in binary so that this size matches the
    // bytes read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw DataFileError({fileName + ": cannot be read from " + path.string()});
    // One read of the whole file (a stream's rdbuf() copies it a character at a time, which is slow in
    // the browser's build).
    const std::streamoff size = in.tellg();
    std::string content(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    // A negative size means tellg failed. An empty file gets through as an empty string and is
    // then refused by the parser as invalid JSON.
    if (size < 0 || !in.seekg(0) || !in.read(content.data(), static_cast<std::streamsize>(size)))
        throw DataFileError({fileName + ": cannot be read from " + path.string()});
    return Load(fileName, content, slots);
}

}  // namespace qb
