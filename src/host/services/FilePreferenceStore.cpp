/*
 * Holds preferences in two maps, one for integers and one for texts, and mirrors them to a JSON
 * file. The constructor loads the file once; from then on reads are answered from memory, and a
 * change updates the maps before Persist writes them out whole. Loading is all or nothing: one bad
 * entry sends the file to MoveAsideBroken and leaves both maps empty. Two flags steer later
 * writes: unsaved makes the next set or delete try again, and writesBlocked keeps Persist away
 * from a damaged file that could not be preserved.
 */
#include "host/services/FilePreferenceStore.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace qb {

namespace {

using nlohmann::json;

// Renders a value for a problem report, cut to 60 characters at most (57 plus the dots). The
// replace handler matters because the default one throws on invalid UTF-8, which would lose the
// report.
std::string Shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// Reads the file's members into the two maps, collecting every problem so one report names them all.
std::vector<std::string> ReadStore(const json& doc, std::map<std::string, int32_t>& ints,
                                   std::map<std::string, std::string>& texts) {
    std::vector<std::string> problems;
    // Without an object there are no members to check, so this is the one problem that ends the
    // reading early.
    if (!doc.is_object()) return {"found " + Shown(doc) + ", expected an object"};

    for (const auto& [member, value] : doc.items()) {
        if (member != "format" && member != "ints" && member != "texts")
            problems.push_back(member + ": unknown member, expected only format, ints and texts");
    }
    const auto format = doc.find("format");
    // The format is checked by value and type: 1 passes, while 1.0 and "1" are reported. Reading
    // goes on after a wrong format so that bad entries are named in the same report.
    if (format == doc.end()) {
        problems.push_back("format: missing, expected " + std::to_string(FilePreferenceStore::FORMAT));
    } else if (!format->is_number_integer() || format->get<int64_t>() != FilePreferenceStore::FORMAT) {
        problems.push_back("format: found " + Shown(*format) + ", expected " +
                           std::to_string(FilePreferenceStore::FORMAT));
    }

    if (const auto list = doc.find("ints"); list != doc.end()) {
        if (!list->is_object()) {
            problems.push_back("ints: found " + Shown(*list) + ", expected an object");
        } else {
            for (const auto& [key, value] : list->items()) {
                // The unsigned test has to come first. A number above the int64_t range would wrap
                // when read as int64_t: 18446744073709551615 would turn into -1 and pass both
                // limits below.
                const bool inRange = value.is_number_integer() &&
                                     !(value.is_number_unsigned() && value.get<uint64_t>() > INT32_MAX) &&
                                     value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                     value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
                if (!inRange) {
                    problems.push_back("ints." + key + ": found " + Shown(value) +
                                       ", expected a whole number from -2147483648 to 2147483647");
                    continue;
                }
                ints[key] = static_cast<int32_t>(value.get<int64_t>());
            }
        }
    }
    if (const auto list = doc.find("texts"); list != doc.end()) {
        if (!list->is_object()) {
            problems.push_back("texts: found " + Shown(*list) + ", expected an object");
        } else {
            for (const auto& [key, value] : list->items()) {
                if (!value.is_string()) {
                    problems.push_back("texts." + key + ": found " + Shown(value) + ", expected a text");
                    continue;
                }
                // Relies on ints having been filled above. A key whose integer was refused is not
                // in that map, so its text is not reported a second time as a duplicate.
                if (ints.count(key) != 0) {
                    problems.push_back("texts." + key + ": the key is also in ints, expected one kind per key");
                    continue;
                }
                texts[key] = value.get<std::string>();
            }
        }
    }
    return problems;
}

// The file is JSON, so keys and texts must be valid UTF-8; nlohmann refuses anything else when writing.
void RequireUtf8(const std::string& key, const std::string* text) {
    // The dumps are made only for their check, and their output is dropped. The setters call this
    // before touching a map, so a refused key or text leaves the store as it was.
    try {
        (void)json(key).dump();
        if (text != nullptr) (void)json(*text).dump();
    } catch (const json::type_error&) {
        // The key itself may be the invalid part, so it is dumped with replacement here; a strict
        // dump would throw again while the message is being built.
        throw std::invalid_argument("FilePreferenceStore: the key or text for " +
                                    json(key).dump(-1, ' ', false, json::error_handler_t::replace) +
                                    " is not valid UTF-8");
    }
}

// Puts the prefix before each part, so every problem in the joined line names its file:
// "prefs.json: a; prefs.json: b".
std::string Join(const std::vector<std::string>& parts, const std::string& prefix) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += "; ";
        out += prefix + p;
    }
    return out;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(IFileSystem& fileSystem, ILog& logSink, const IClock& clockSource,
                                         std::string storeFileName)
    : files(fileSystem), log(logSink), clock(clockSource), fileName(std::move(storeFileName)) {
    Load();
}

void FilePreferenceStore::Load() {
    // A missing file is the normal first start: the maps stay empty, and nothing is logged or
    // moved.
    if (!files.Exists(fileName)) return;
    const auto bytes = files.Read(fileName);
    if (!bytes) {
        MoveAsideBroken(fileName + ": the file could not be read");
        return;
    }
    json doc;
    try {
        doc = json::parse(bytes->begin(), bytes->end());
    } catch (const json::parse_error& e) {
        MoveAsideBroken(fileName + ": " + e.what());
        return;
    }
    // Reads into local maps first, because ReadStore keeps filling them after it has found a
    // problem. The members take over only a result without problems.
    std::map<std::string, int32_t> readInts;
    std::map<std::string, std::string> readTexts;
    const auto problems = ReadStore(doc, readInts, readTexts);
    if (!problems.empty()) {
        MoveAsideBroken(Join(problems, fileName + ": "));
        return;
    }
    ints = std::move(readInts);
    texts = std::move(readTexts);
}

std::string FilePreferenceStore::BrokenFileName() const {
    const LocalDateTime now = clock.Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::string base = fileName + ".broken-" + stamp;
    std::string name = base;
    // Two broken files within one second would get the same stamp, so the suffixes -2, -3 and so
    // on are tried until a name is free. An earlier broken file is therefore not overwritten.
    for (int32_t n = 2; files.Exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Tries the gentlest way first: rename, then copy, then leave the file alone and block writing.
// After a copy the damaged file still stands under its own name, and the next Persist may replace
// it because its content is kept aside.
void FilePreferenceStore::MoveAsideBroken(const std::string& reason) {
    const std::string aside = BrokenFileName();
    if (files.Rename(fileName, aside)) {
        log.Error("[FilePreferenceStore] " + reason + "; the file was moved aside to " + aside +
                  " and the preferences start from their defaults");
        return;
    }
    // The rename failed: a copy keeps the damaged store just as well, if it can be read at all.
    const auto bytes = files.Read(fileName);
    if (bytes && files.WriteAtomic(aside, *bytes)) {
        log.Error("[FilePreferenceStore] " + reason + "; the file was copied aside to " + aside +
                  " and the preferences start from their defaults");
        return;
    }
    // Nothing clears this flag again, so the block lasts as long as this object. Changes still
    // work in memory, and HasUnsavedChanges reports them.
    writesBlocked = true;
    log.Error("[FilePreferenceStore] " + reason + "; the file could not be moved aside, so it is left untouched "
              "and preference changes in this session are not saved");
}

bool FilePreferenceStore::HasKey(const std::string& key) const {
    return ints.count(key) != 0 || texts.count(key) != 0;
}

// Looks only among the integers: a key that holds a text gives the default, although HasKey says
// true for it.
int32_t FilePreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const auto it = ints.find(key);
    return it == ints.end() ? defaultValue : it->second;
}

std::string FilePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = texts.find(key);
    return it == texts.end() ? defaultValue : it->second;
}

void FilePreferenceStore::SetInt(const std::string& key, int32_t value) {
    RequireUtf8(key, nullptr);
    const auto it = ints.find(key);
    // An unchanged value costs no write, unless an earlier write failed; then setting the same
    // value again serves as a retry.
    if (it != ints.end() && it->second == value && !unsaved) return;
    // Drops a text under the same key. If both kinds reached the file, ReadStore would report the
    // key at the next start and the whole store would be set aside.
    texts.erase(key);
    ints[key] = value;
    Persist();
}

void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
    RequireUtf8(key, &value);
    const auto it = texts.find(key);
    if (it != texts.end() && it->second == value && !unsaved) return;
    ints.erase(key);
    texts[key] = value;
    Persist();
}

void FilePreferenceStore::DeleteKey(const std::string& key) {
    const bool removed = ints.erase(key) + texts.erase(key) > 0;
    // Deleting an absent key writes nothing unless an earlier change is still waiting to be saved.
    if (removed || unsaved) Persist();
}

void FilePreferenceStore::Persist() {
    // Set before anything can return, so a blocked or failed write leaves it true; only a
    // successful write clears it.
    unsaved = true;
    if (writesBlocked) return;
    json doc = {{"format", FORMAT}, {"ints", json::object()}, {"texts", json::object()}};
    for (const auto& [key, value] : ints) doc["ints"][key] = value;
    for (const auto& [key, value] : texts) doc["texts"][key] = value;
    // This strict dump meets only valid UTF-8: the setters check with RequireUtf8, and the parser
    // refuses invalid bytes when the file is loaded.
    const std::string text = doc.dump(2) + "\n";
    if (files.WriteAtomic(fileName, std::vector<uint8_t>(text.begin(), text.end()))) {
        unsaved = false;
        return;
    }
    log.Error("[FilePreferenceStore] " + fileName +
              ": the preferences could not be written; the previous file is kept and the change is retried "
              "with the next one");
}

}  // namespace qb
