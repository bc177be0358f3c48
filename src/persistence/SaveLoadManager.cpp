/*
 * Saves a run by collecting one JSON value each from the player, the dungeon and the statistics,
 * and writing them behind a version message. Loading runs in two phases: the whole file is decoded
 * and turned into adopt steps, and only then do those steps change the targets. Both directions
 * need an attached main scene, so a reserved load waits as a flag until the per-frame update finds
 * one. Problems with a load go to the log and lastLoadProblem, failed writes to the log and the
 * notice.
 */
#include "persistence/SaveLoadManager.h"

#include <exception>
#include <stdexcept>

#include "persistence/SaveFileReader.h"
#include "persistence/SaveFileWriter.h"
#include "rules/DataFileError.h"
#include "rules/NotImplementedError.h"

namespace qb {

namespace {

// How a problem names each stored value, in file order.
constexpr const char* TARGET_NAMES[] = {"the player", "the dungeon", "the statistics"};

}  // namespace

SaveLoadManager::SaveLoadManager(IFileSystem& fileSystem, ISaveLoadTarget& statisticsManager, ILog& logSink,
                                 WriteFailureNotice& failureNotice)
    : files(fileSystem), statistics(statisticsManager), log(logSink), notice(failureNotice) {}

// MainScene holds references, which cannot be reassigned, so emplace builds a new one in place.
// The referenced objects must live until DetachMainScene.
void SaveLoadManager::AttachMainScene(const MainScene& scene) { mainScene.emplace(scene); }

void SaveLoadManager::DetachMainScene() { mainScene.reset(); }

std::string SaveLoadManager::GetPrefix(SaveDataType type) {
    switch (type) {
        case SaveDataType::autoSave: return "AutoSave";
        case SaveDataType::forContinue: return "Continue";
        case SaveDataType::debug: return "test";
    }
    throw NotImplementedError("SaveLoadManager::GetPrefix: no file for save type " +
                              std::to_string(static_cast<int32_t>(type)));
}

std::string SaveLoadManager::GetPath(SaveDataType type) {
    return std::string(folderName) + "/" + GetPrefix(type) + fileExtension;
}

std::array<ISaveLoadTarget*, 3> SaveLoadManager::GetSaveLoadTargets() const {
    if (!mainScene) throw std::logic_error("SaveLoadManager: there is no main scene to save or load");
    return {&mainScene->playerManager, &mainScene->dungeonManager, &statistics};
}

bool SaveLoadManager::HasSaveData(SaveDataType type) const { return files.Exists(GetPath(type)); }

std::vector<uint8_t> SaveLoadManager::WriteRunFile(const RunFileValues& values) {
    SaveFileWriter writer;
    writer.Append(version);
    writer.Append(values.player);
    writer.Append(values.dungeon);
    writer.Append(values.statistics);
    return writer.Bytes();
}

SaveLoadManager::RunFileValues SaveLoadManager::ReadRunFile(const std::vector<uint8_t>& bytes,
                                                            const std::string& fileName) {
    if (bytes.empty()) throw DataFileError({fileName + ": the file is empty"});
    SaveFileReader reader(bytes, fileName);
    // Messages are consumed in the order WriteRunFile appends them, so the two must change
    // together. A first message other than 1000 ends the read before any value is decoded, and
    // ExpectEnd refuses bytes left after the third.
    reader.ExpectVersion(version);
    RunFileValues values;
    values.player = reader.Next(TARGET_NAMES[0]);
    values.dungeon = reader.Next(TARGET_NAMES[1]);
    values.statistics = reader.Next(TARGET_NAMES[2]);
    reader.ExpectEnd();
    return values;
}

void SaveLoadManager::DoSave(SaveDataType type) {
    const std::string path = GetPath(type);
    const auto targets = GetSaveLoadTargets();
    std::vector<uint8_t> bytes;
    try {
        bytes = WriteRunFile({targets[0]->Save(), targets[1]->Save(), targets[2]->Save()});
    } catch (const std::exception& e) {
        // A state that cannot be stored is a fault of the game, not of the disk: the caller hears of it,
        // and the file on the disk stays as it was.
        ReportWriteFailure(path, std::string("could not be written: the run could not be encoded: ") + e.what());
        throw;
    }
    // The disk is first touched here, once the bytes are complete. From here on a failure is
    // reported but not thrown, so DoSave returns normally even when nothing was stored.
    if (!files.CreateFolder(folderName)) {
        ReportWriteFailure(path, std::string("could not be written: the folder ") + folderName + " could not be made");
        return;
    }
    if (!files.WriteAtomic(path, bytes)) {
        ReportWriteFailure(path, "could not be written: the disk refused the write; the previous file is unchanged");
        return;
    }
}

bool SaveLoadManager::FailLoad(const std::string& problem, ILog::Level level) {
    lastLoadProblem = problem;
    log.Write(level, "[SaveLoadManager] " + problem + "; the run in play stays");
    return false;
}

bool SaveLoadManager::DoLoad(SaveDataType type) {
    const std::string path = GetPath(type);
    if (!mainScene) return FailLoad(path + ": there is no main scene to load into", ILog::Level::Error);
    // Before the first checkpoint there is no continue file: that is an ordinary miss, not damage.
    if (!files.Exists(path)) return FailLoad(path + ": there is no such file", ILog::Level::Info);
    const auto bytes = files.Read(path);
    if (!bytes) return FailLoad(path + ": the file cannot be read from the disk", ILog::Level::Warning);

    const auto targets = GetSaveLoadTargets();
    // Each Load must leave its target unchanged and return the change as a step. If the dungeon's
    // value is refused, the player's step already exists but is never run. The steps run after
    // `values` has gone out of scope, so they must own their data and not refer into the JSON.
    std::array<ISaveLoadTarget::AdoptStep, 3> steps;
    try {
        const RunFileValues values = ReadRunFile(*bytes, path);
        const nlohmann::json* stored[] = {&values.player, &values.dungeon, &values.statistics};
        for (size_t i = 0; i < targets.size(); ++i) {
            try {
                steps[i] = targets[i]->Load(*stored[i]);
            } catch (const std::exception& e) {
                // The outer handler catches only DataFileError, so other standard exceptions from
                // a target are converted here and gain the path and the value's name.
                throw DataFileError({path + ": " + TARGET_NAMES[i] + ": " + e.what()});
            }
        }
    } catch (const DataFileError& e) {
        return FailLoad(e.what(), ILog::Level::Warning);
    }

    for (auto& step : steps)
        if (step) step();
    lastLoadProblem.clear();
    log.Info("Data Loaded");

    // The bonus comes after all three steps, so it acts on the loaded run and the save it triggers
    // holds that run. The callback needs this manager alive and the main scene still attached, or
    // DoSave throws.
    if (type == SaveDataType::forContinue) {
        mainScene->continueBonus.OnContinue([this] { DoSave(SaveDataType::forContinue); });
    }
    return true;
}

void SaveLoadManager::ClearSaveData(SaveDataType type) {
    const std::string path = GetPath(type);
    if (!files.Remove(path)) ReportWriteFailure(path, "could not be deleted");
}

bool SaveLoadManager::IsReservedContiuneForGameManager() {
    const bool reserved = reservedContinueForGameManager;
    reservedContinueForGameManager = false;
    return reserved;
}

// Without a scene the flags stay set for a later frame. Once a load was tried both are cleared,
// whatever DoLoad returned, so a failed load is not repeated every frame.
void SaveLoadManager::TryReservedLoad(SaveDataType type) {
    if (!mainScene) return;
    DoLoad(type);
    reservedLoad = false;
    reservedContinue = false;
}

void SaveLoadManager::Update() {
    // With both flags set the automatic save wins: its attempt clears reservedContinue too, and
    // the next line does nothing.
    if (reservedLoad) TryReservedLoad(SaveDataType::autoSave);
    if (reservedContinue) TryReservedLoad(SaveDataType::forContinue);
}

void SaveLoadManager::ReportWriteFailure(const std::string& path, const std::string& reason) {
    log.Error("[SaveLoadManager] " + path + ": " + reason);
    notice.Report(path, reason);
}

}  // namespace qb
