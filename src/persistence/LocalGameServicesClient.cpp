/*
 * Plays the part of the game-services client with a JSON file on the local disk. The constructor
 * sets up the configured achievements, and Activate merges the stored progress into them; until
 * then reports are answered with false. Both reporting methods change the entry in memory, write
 * the complete list through Store and put the entry back if that fails, so memory does not run
 * ahead of the file. Answers are called before the reporting method returns. `fileLocked` stops
 * Store from writing over a file that could be neither read nor moved aside.
 */
#include "persistence/LocalGameServicesClient.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "persistence/AchievementTable.h"
#include "persistence/CountMath.h"
#include "persistence/HistoryData.h"
#include "persistence/KeptAside.h"
#include "persistence/StoredMember.h"
#include "rules/DataFileError.h"

namespace qb {

LocalGameServicesClient::LocalGameServicesClient(std::vector<Definition> definitions, IFileSystem& fileSystem,
                                                 const IClock& clockSource, ILog& logSink)
    : files(fileSystem), clock(clockSource), log(logSink) {
    for (auto& d : definitions) {
        Entry e;
        e.identifier = std::move(d.identifier);
        e.totalSteps = d.totalSteps;
        entries.push_back(std::move(e));
    }
}

std::vector<LocalGameServicesClient::Definition> LocalGameServicesClient::DefinitionsOf(
    const AchievementIdentifiers& identifiers) {
    std::vector<Definition> out;
    // A scored achievement gets a total of 0, which IncrementAchievement refuses, so it can only
    // advance through ReportProgress. For the other kinds a negative line is raised to 0, with the
    // same effect.
    for (const AchievementTable::Row& row : AchievementTable::Rows())
        out.push_back({identifiers.Get(row.id), row.kind == AchievementTable::Kind::scored ? 0 : std::max(0, row.line)});
    return out;
}

// The pointer leads into `entries`, so it must not be kept across ReadFile or Reload, which
// replace the vector's contents.
LocalGameServicesClient::Entry* LocalGameServicesClient::FindEntry(const std::string& identifier) {
    for (auto& e : entries)
        if (e.identifier == identifier) return &e;
    return nullptr;
}

// Works on its own copy, `known`, and returns it only when the whole file is good, so a problem in
// the last entry leaves the caller's progress as it was. Identifiers and totals come from `known`
// and not from the file; a configured achievement the file does not mention keeps the values it
// came in with.
std::vector<LocalGameServicesClient::Entry> LocalGameServicesClient::ParseFile(const std::vector<uint8_t>& bytes,
                                                                              std::vector<Entry> known,
                                                                              const std::string& fileName) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception&) {
        throw DataFileError({fileName + ": is not JSON (damaged or cut short)"});
    }
    using namespace StoredMember;
    ExpectObject(j, fileName);
    if (ReadInt(j, fileName, "version") != FILE_VERSION)
        throw DataFileError({fileName + ": version " + j["version"].dump() + " is not " + std::to_string(FILE_VERSION)});
    const auto& list = ReadList(j, fileName, "achievements");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string owner = fileName + ": achievements[" + std::to_string(i) + "]";
        ExpectObject(list[i], owner);
        const std::string id = ReadText(list[i], owner, "identifier");
        // Progress of an identifier that is no longer configured is dropped.
        auto it = std::find_if(known.begin(), known.end(), [&](const Entry& e) { return e.identifier == id; });
        if (it == known.end()) continue;
        // The limit is the configured total, not one from the file: a stored 40 against a total of
        // 30 is refused, and the whole file with it. Without a total only 0 is accepted.
        it->currentSteps = ReadIntInRange(list[i], owner, "currentSteps", 0, std::max(it->totalSteps, 0));
        it->percent = static_cast<double>(ReadIntInRange(list[i], owner, "percent", 0, 100));
        it->unlocked = ReadBool(list[i], owner, "unlocked");
        if (it->unlocked) it->unlockedWhen = DateTimeFromJson(Get(list[i], owner, "unlockedWhen"), owner);
    }
    return known;
}

// Copies only the configured part of each entry, which gives CheckFile and Reload a start without
// the progress made so far.
std::vector<LocalGameServicesClient::Entry> LocalGameServicesClient::Blank() const {
    std::vector<Entry> blank;
    for (const auto& e : entries) {
        Entry b;
        b.identifier = e.identifier;
        b.totalSteps = e.totalSteps;
        blank.push_back(std::move(b));
    }
    return blank;
}

// The parsed result is dropped; what counts is whether ParseFile throws. Neither `entries` nor the
// file on disk changes.
void LocalGameServicesClient::CheckFile(const std::vector<uint8_t>& bytes, const std::string& fileName) const {
    ParseFile(bytes, Blank(), fileName);
}

void LocalGameServicesClient::ReadFile() {
    if (!files.Exists(FILE_PATH)) return;
    const auto bytes = files.Read(FILE_PATH);
    try {
        // Thrown inside the try so that a failed disk read is handled like damaged contents: the
        // file is moved aside, or locked when that fails.
        if (!bytes) throw DataFileError({std::string(FILE_PATH) + ": cannot be read from the disk"});
        entries = ParseFile(*bytes, entries, FILE_PATH);
    } catch (const std::exception& e) {
        const auto aside = KeptAside::Move(files, FILE_PATH, clock.Now());
        // A file that could be neither read nor moved is never written over.
        fileLocked = !aside;
        log.Warning(std::string("[GameServices] ") + e.what() + (aside ? "; kept as " + *aside : "; left in place") +
                    ", starting without stored progress");
    }
}

void LocalGameServicesClient::Reload() {
    // The progress is cleared first because ReadFile returns early when there is no file and would
    // otherwise leave the old progress standing. The lock is lifted as well, and ReadFile sets it
    // again if the file still can be neither read nor moved.
    entries = Blank();
    fileLocked = false;
    ReadFile();
}

void LocalGameServicesClient::Activate() {
    ReadFile();
    active = true;
}

void LocalGameServicesClient::Authenticate(Answer answer) {
    // The local player is always signed in once the service is active.
    answer(active);
}

bool LocalGameServicesClient::Store() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : entries) {
        // Both reporting methods round the percentage down to a whole number beforehand, so the
        // cast loses nothing and ParseFile can read it back as an integer.
        nlohmann::json item{{"identifier", e.identifier},
                            {"currentSteps", e.currentSteps},
                            {"percent", static_cast<int32_t>(e.percent)},
                            {"unlocked", e.unlocked}};
        // Written only for unlocked entries, which matches ParseFile: it asks for the time only
        // when "unlocked" is true.
        if (e.unlocked) item["unlockedWhen"] = DateTimeToJson(e.unlockedWhen);
        list.push_back(std::move(item));
    }
    if (fileLocked) {
        log.Error(std::string("[GameServices] ") + FILE_PATH + " is left as it was, so nothing is recorded");
        return false;
    }
    const nlohmann::json j{{"version", FILE_VERSION}, {"achievements", list}};
    const std::string text = j.dump(2) + "\n";
    if (!files.CreateFolder(FOLDER) || !files.WriteAtomic(FILE_PATH, std::vector<uint8_t>(text.begin(), text.end()))) {
        log.Error(std::string("[GameServices] ") + FILE_PATH + " could not be written");
        return false;
    }
    return true;
}

void LocalGameServicesClient::Unlock(Entry& entry) {
    // A repeated report must not replace the time of the first unlock.
    if (entry.unlocked) return;
    entry.unlocked = true;
    entry.percent = 100.0;
    entry.unlockedWhen = clock.Now();
}

void LocalGameServicesClient::IncrementAchievement(const std::string& identifier, int32_t steps, Answer answer) {
    Entry* entry = FindEntry(identifier);
    if (!active || entry == nullptr || entry->totalSteps <= 0 || steps <= 0) {
        answer(false);
        return;
    }
    const Entry before = *entry;
    // The count stops at the total: with a total of 30, 28 steps plus 5 become 30 and unlock the
    // achievement.
    entry->currentSteps = std::min(SaturatingAdd(entry->currentSteps, steps), entry->totalSteps);
    // Rounding down keeps the percentage below 100 until the last step: 199 of 200 is 99.5 and
    // becomes 99.
    entry->percent = std::floor(100.0 * entry->currentSteps / entry->totalSteps);
    if (entry->currentSteps >= entry->totalSteps) Unlock(*entry);
    // The saved copy also undoes an unlock and its time, so a later report can earn the
    // achievement again.
    if (!Store()) {
        *entry = before;
        answer(false);
        return;
    }
    answer(true);
}

void LocalGameServicesClient::ReportProgress(const std::string& identifier, double percent, Answer answer) {
    Entry* entry = FindEntry(identifier);
    if (!active || entry == nullptr || !std::isfinite(percent)) {
        answer(false);
        return;
    }
    const Entry before = *entry;
    // The reported value is absolute, not added, and progress never falls: 40 after 55 leaves 55.
    // A report of 99.9 becomes 99 and does not unlock. Infinite and NaN values were already
    // refused above, and `currentSteps` is not touched here.
    entry->percent = std::max(entry->percent, std::clamp(std::floor(percent), 0.0, 100.0));
    if (entry->percent >= 100.0) Unlock(*entry);
    if (!Store()) {
        *entry = before;
        answer(false);
        return;
    }
    answer(true);
}

void LocalGameServicesClient::ShowAchievementsUI() {
    if (showHandler) {
        showHandler();
        return;
    }
    log.Info("[GameServices] the achievements screen was asked for");
}

// Returns a copy, so a list already handed out does not follow later reports.
std::vector<LocalGameServicesClient::Entry> LocalGameServicesClient::List() const { return entries; }

}  // namespace qb
