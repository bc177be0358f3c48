/*
 * Packs the preferences and carried files of the progress into one JSON document, and unpacks such
 * a document on another device. Export builds a content object, puts files in as base64 and seals
 * it with a CRC-32; Check runs the same calculation on what it parsed and returns fully decoded
 * data. Import calls Check before its first write, then keeps copies, replaces files and finally
 * sets preferences. Both directions share the key list of ProgressKeys and the carried files given
 * to the constructor, so a document naming anything else is refused.
 */
#include "persistence/ProgressTransfer.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

#include "persistence/AchievementTable.h"
#include "persistence/Base64.h"
#include "persistence/Crc32.h"
#include "persistence/GameEnvironment.h"
#include "persistence/ManiacProgress.h"
#include "persistence/TrophyManager.h"
#include "player/Player.h"
#include "rules/DataFileError.h"
#include "text/TipsManager.h"

namespace qb {

namespace {

constexpr const char* LOG_TAG = "[ProgressTransfer] ";

// Works on the compact dump, in which nlohmann::json writes object members sorted by key. Parsing
// the indented file and dumping its content again therefore gives the same text, and changed
// whitespace or member order does not alter the value.
uint32_t CheckValue(const nlohmann::json& content) {
    const std::string text = content.dump();
    return Crc32::Of(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Eight digits with leading zeros plus the terminator fill the nine characters: 255 becomes
// 000000ff. Check compares this text exactly, so the width and lower case matter.
std::string Hex(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string DateText(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// "a/b.json" gives "a"; a path without a slash gives an empty string, which Import takes as no
// folder to create.
std::string ParentFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

[[noreturn]] void Refuse(const std::string& text) { throw DataFileError({text}); }

// The few progress values whose stored range the rules fix; a file outside them is damaged or foreign.
struct KeyRange {
    std::string key;
    int32_t min, max;
};
// Built on the first call rather than at program start, when the key strings, globals themselves,
// might not be initialised yet.
const std::vector<KeyRange>& Ranges() {
    static const std::vector<KeyRange> ranges{
        {ManiacProgress::KEY_SETTING_MANIAC_LEVEL, 1, 10},
        {ManiacProgress::KEY_CLEARED_MANIAC, 0, 10},
        {ManiacProgress::KEY_CLEARED_NORMAL, 0, 1},
        {ManiacProgress::KEY_CLEARED_HARD, 0, 1},
    };
    return ranges;
}

}  // namespace

struct ProgressTransfer::Checked {
    std::map<std::string, int32_t> preferences;
    std::map<std::string, std::vector<uint8_t>> files;
};

ProgressTransfer::ProgressTransfer(IPreferenceStore& preferenceStore, IFileSystem& fileSystem, const IClock& clockSource,
                                   ILog& logSink, std::vector<CarriedFile> carried)
    : preferences(preferenceStore), files(fileSystem), clock(clockSource), log(logSink),
      carriedFiles(std::move(carried)) {}

// This list decides what travels: Export reads just these keys, Check refuses a document with any
// other, and Import clears those the document lacks. A new lasting setting must be added here, or
// it stays behind.
const std::vector<std::string>& ProgressTransfer::ProgressKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k{GameEnvironment::VERSION_KEY};
        // Runs through language inclusive, so an EnvID numbered above it would be left out.
        for (int32_t id = 0; id <= static_cast<int32_t>(GameEnvironment::EnvID::language); ++id)
            k.push_back(GameEnvironment::GetKey(static_cast<GameEnvironment::EnvID>(id)));
        k.push_back(Player::KEY_SETTING_JOB);
        k.push_back(Player::KEY_SETTING_DIFFICULTY);
        k.push_back(ManiacProgress::KEY_SETTING_MANIAC_LEVEL);
        k.push_back(ManiacProgress::KEY_CLEARED_NORMAL);
        k.push_back(ManiacProgress::KEY_CLEARED_HARD);
        k.push_back(ManiacProgress::KEY_CLEARED_MANIAC);
        for (const auto& row : AchievementTable::Rows()) {
            k.push_back(TrophyManager::GetValueKey(row.id));
            k.push_back(TrophyManager::GetBoolKey(row.id));
        }
        k.push_back(TrophyManager::STABLE_STREAK_KEY);
        for (int32_t id = 0; id < TipsManager::TIPS_ID_COUNT; ++id)
            k.push_back(TipsManager::GetKey(static_cast<TipsManager::TipsID>(id)));
        return k;
    }();
    return keys;
}

ProgressTransfer::Result ProgressTransfer::Export(const std::string& path) const {
    nlohmann::json prefs = nlohmann::json::object();
    // Unset keys are left out instead of written as a default, so that Import can clear them on
    // the other device too.
    for (const auto& key : ProgressKeys())
        if (preferences.HasKey(key)) prefs[key] = preferences.GetInt(key);
    nlohmann::json carried = nlohmann::json::object();
    for (const auto& file : carriedFiles) {
        if (!files.Exists(file.path)) continue;
        const auto bytes = files.Read(file.path);
        // An unreadable file and one that fails its check leave through the same catch, before
        // anything has been written.
        try {
            if (!bytes) Refuse(file.path + ": cannot be read from the disk");
            file.check(*bytes, file.path);
        } catch (const std::exception& e) {
            const std::string message = std::string(e.what()) + "; nothing was exported";
            log.Warning(LOG_TAG + message);
            return {false, message};
        }
        carried[file.path] = Base64::Encode(*bytes);
    }
    // The check value covers content alone; format, version and date lie outside it, and Check
    // never reads the date.
    const nlohmann::json content{{"preferences", prefs}, {"files", carried}};
    const nlohmann::json whole{{"format", FORMAT},
                               {"version", FORMAT_VERSION},
                               {"exported", DateText(clock.Now())},
                               {"content", content},
                               {"crc32", Hex(CheckValue(content))}};
    const std::string text = whole.dump(2) + "\n";
    if (!files.WriteAtomic(path, std::vector<uint8_t>(text.begin(), text.end()))) {
        const std::string message = path + ": could not be written; nothing was exported";
        log.Error(LOG_TAG + message);
        return {false, message};
    }
    const std::string message = "exported " + std::to_string(prefs.size()) + " settings and " +
                                std::to_string(carried.size()) + " files to " + path;
    log.Info(LOG_TAG + message);
    return {true, message};
}

// Goes from the outside in, so the message fits the cause: JSON, format, version, check value,
// then each preference and file. The first problem throws, and the result is returned only when
// everything has passed.
ProgressTransfer::Checked ProgressTransfer::Check(const std::vector<uint8_t>& bytes, const std::string& fileName) const {
    nlohmann::json whole;
    try {
        whole = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception&) {
        Refuse(fileName + ": is not a whole progress file (not JSON: damaged or cut short)");
    }
    // Each contains test must stand before its lookup: on this non-const value, operator[] would
    // add a missing member as null.
    if (!whole.is_object() || !whole.contains("format") || whole["format"] != FORMAT)
        Refuse(fileName + ": is not a Quendrabask progress file (its \"format\" is not \"" + FORMAT + "\")");
    if (!whole.contains("version") || !whole["version"].is_number_integer())
        Refuse(fileName + ": version: expected a whole number");
    if (whole["version"] != FORMAT_VERSION)
        Refuse(fileName + ": version " + whole["version"].dump() + " is not " + std::to_string(FORMAT_VERSION) +
               ", the version this game reads");
    if (!whole.contains("content") || !whole["content"].is_object()) Refuse(fileName + ": content: missing");
    const nlohmann::json& content = whole["content"];
    if (!whole.contains("crc32") || !whole["crc32"].is_string() || whole["crc32"] != Hex(CheckValue(content)))
        Refuse(fileName + ": crc32: the check value does not match what the file holds (the file is damaged)");

    Checked checked;
    if (!content.contains("preferences") || !content["preferences"].is_object())
        Refuse(fileName + ": content.preferences: missing");
    const auto& known = ProgressKeys();
    for (const auto& [key, value] : content["preferences"].items()) {
        const std::string where = fileName + ": content.preferences." + key;
        if (std::find(known.begin(), known.end(), key) == known.end())
            Refuse(where + ": is not part of this game's progress (a file of another game?)");
        if (!value.is_number_integer() || value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)
            Refuse(where + ": expected a whole number");
        const auto v = value.get<int32_t>();
        for (const auto& range : Ranges())
            if (range.key == key && (v < range.min || v > range.max))
                Refuse(where + ": " + std::to_string(v) + " is outside " + std::to_string(range.min) + " to " +
                       std::to_string(range.max));
        checked.preferences[key] = v;
    }

    if (!content.contains("files") || !content["files"].is_object()) Refuse(fileName + ": content.files: missing");
    for (const auto& item : content["files"].items()) {
        const std::string path = item.key();
        const nlohmann::json& value = item.value();
        const std::string where = fileName + ": content.files." + path;
        // The path must equal one of the carried paths exactly, so a document cannot choose where
        // Import writes.
        const auto file = std::find_if(carriedFiles.begin(), carriedFiles.end(),
                                       [&](const CarriedFile& f) { return f.path == path; });
        if (file == carriedFiles.end()) Refuse(where + ": is not a file of this game's progress");
        const auto decoded = value.is_string() ? Base64::Decode(value.get<std::string>()) : std::nullopt;
        if (!decoded) Refuse(where + ": expected the file's bytes in base64");
        // The check names the carried file; the catch puts the progress file's name in front and
        // passes the problem on as a DataFileError.
        try {
            file->check(*decoded, path);
        } catch (const std::exception& e) {
            Refuse(fileName + ": " + e.what());
        }
        checked.files[path] = *decoded;
    }
    return checked;
}

// An entry without bytes stands for a file that did not exist, so putting it back means removing
// what was written. A failure is logged and the loop goes on, so one stubborn file does not keep
// the others from being restored.
void ProgressTransfer::RestoreFiles(
    const std::vector<std::pair<std::string, std::optional<std::vector<uint8_t>>>>& before) {
    for (const auto& [path, bytes] : before) {
        const bool restored = bytes ? files.WriteAtomic(path, *bytes) : (!files.Exists(path) || files.Remove(path));
        if (!restored) log.Error(LOG_TAG + path + ": could not be put back; its earlier copy is " + path + REPLACED_SUFFIX);
    }
}

ProgressTransfer::Result ProgressTransfer::Import(const std::string& path, const std::function<void()>& onImported) {
    const auto refuse = [this](const std::string& message) {
        log.Warning(LOG_TAG + message);
        return Result{false, message};
    };
    if (!files.Exists(path)) return refuse(path + ": there is no such file in the data folder; nothing changed");
    const auto bytes = files.Read(path);
    if (!bytes) return refuse(path + ": cannot be read from the disk; nothing changed");
    Checked checked;
    try {
        checked = Check(*bytes, path);
    } catch (const std::exception& e) {
        return refuse(std::string(e.what()) + "; nothing changed");
    }

    // Keep what is replaced beside it before anything changes.
    std::vector<std::pair<std::string, std::optional<std::vector<uint8_t>>>> before;
    for (const auto& file : carriedFiles) {
        std::optional<std::vector<uint8_t>> old;
        if (files.Exists(file.path)) {
            old = files.Read(file.path);
            if (!old || !files.WriteAtomic(file.path + REPLACED_SUFFIX, *old))
                return refuse(file.path + ": could not be kept aside before the import; nothing changed");
        }
        // Added even for an absent file, with no bytes, so that before[i] belongs to
        // carriedFiles[i] in the next loop.
        before.emplace_back(file.path, std::move(old));
    }
    std::vector<std::pair<std::string, std::optional<std::vector<uint8_t>>>> changed;
    for (size_t i = 0; i < carriedFiles.size(); ++i) {
        const std::string& filePath = carriedFiles[i].path;
        const auto incoming = checked.files.find(filePath);
        bool done;
        if (incoming != checked.files.end()) {
            const std::string folder = ParentFolder(filePath);
            done = (folder.empty() || files.CreateFolder(folder)) && files.WriteAtomic(filePath, incoming->second);
        } else {
            // A carried file the document lacks is removed, so the result mirrors the exporting
            // device instead of mixing both.
            done = !files.Exists(filePath) || files.Remove(filePath);
        }
        // Noted before the outcome is looked at, so the file whose replacement just failed is
        // restored as well. If the second of three files fails, the first two are put back and the
        // third was never touched.
        changed.push_back(before[i]);
        if (!done) {
            RestoreFiles(changed);
            return refuse(filePath + ": could not be written; nothing changed");
        }
    }
    // Preferences come last because RestoreFiles can bring back files only; by now no file step
    // can fail any more.
    for (const auto& key : ProgressKeys()) {
        const auto incoming = checked.preferences.find(key);
        if (incoming != checked.preferences.end())
            preferences.SetInt(key, incoming->second);
        else if (preferences.HasKey(key))
            preferences.DeleteKey(key);
    }
    const std::string message = "imported " + std::to_string(checked.preferences.size()) + " settings and " +
                                std::to_string(checked.files.size()) + " files from " + path;
    log.Info(LOG_TAG + message);
    // Runs after files and preferences are both in place, so a listener that rereads them sees the
    // new state. An empty function is skipped, since calling one throws.
    if (onImported) onImported();
    return {true, message};
}

}  // namespace qb
