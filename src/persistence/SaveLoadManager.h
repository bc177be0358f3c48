#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/ISaveLoadComponent.h"
#include "host/services/IFileSystem.h"
#include "host/services/ILog.h"
#include "persistence/IContinueBonusTarget.h"
#include "persistence/ISaveLoadTarget.h"
#include "persistence/WriteFailureNotice.h"

namespace qb {

// Writes and reads the run files (the automatic save and the continue file) and carries a requested
// load across the change to the main scene. It knows only the files, the version and the order of the
// three targets: the player, the dungeon and the run statistics.
//
// A load is all or nothing: the version and all three values are read and checked before any target
// adopts its part, so a damaged file leaves the fresh run whole. A write goes to a temporary file that
// replaces the old one only once it is complete; a failed write is logged and kept in the write-failure
// notice, and the game goes on.
class SaveLoadManager final : public ISaveLoadComponent {
public:
    using SaveDataType = ISaveLoadComponent::SaveDataType;

    static constexpr const char* folderName = "SaveData";
    static constexpr const char* fileExtension = ".dat";
    static constexpr int32_t version = 1000;

    // The main scene's two targets and the continue bonus, handed over once the scene has set up its
    // fresh run and taken back when the scene goes.
    struct MainScene {
        ISaveLoadTarget& playerManager;
        ISaveLoadTarget& dungeonManager;
        IContinueBonusTarget& continueBonus;
    };

    // The three stored values of a run file, in file order, as read and checked for framing and version.
    struct RunFileValues {
        nlohmann::json player;
        nlohmann::json dungeon;
        nlohmann::json statistics;
    };

    SaveLoadManager(IFileSystem& files, ISaveLoadTarget& statisticsManager, ILog& log, WriteFailureNotice& notice);

    void AttachMainScene(const MainScene& scene);
    void DetachMainScene();
    bool HasMainScene() const { return mainScene.has_value(); }

    // Writes the run to the file of `type`. A failed write leaves the previous file whole.
    void DoSave(SaveDataType type) override;
    // Reads the run from the file of `type`; true when it was adopted. A missing file is not created.
    // A successful load of the continue file gives the continue bonus, and the bonus writes the file again.
    bool DoLoad(SaveDataType type);
    void ClearSaveData(SaveDataType type) override;
    // Whether a file of `type` is there (the title offers loading only then).
    bool HasSaveData(SaveDataType type) const;

    void ReserveLoad() { reservedLoad = true; }
    void ReserveContinue() {
        reservedContinue = true;
        reservedContinueForGameManager = true;
    }
    // Whether the main scene is starting as a continue; reading the mark clears it.
    bool IsReservedContiuneForGameManager() override;
    // The host's per-frame update: carries out a reserved load once the main scene is there.
    void Update();

    static std::string GetPrefix(SaveDataType type);
    // "SaveData/" + prefix + ".dat", relative to the game's data folder.
    static std::string GetPath(SaveDataType type);
    // The player, the dungeon and the statistics, in file order. Throws std::logic_error without a main scene.
    std::array<ISaveLoadTarget*, 3> GetSaveLoadTargets() const;

    // Reads a run file's bytes: its framing, its version and its three values. Throws DataFileError
    // naming `fileName` and the reason.
    static RunFileValues ReadRunFile(const std::vector<uint8_t>& bytes, const std::string& fileName);
    static std::vector<uint8_t> WriteRunFile(const RunFileValues& values);

    // Why the last DoLoad did not adopt a run; empty after a successful one.
    const std::string& LastLoadProblem() const { return lastLoadProblem; }

private:
    bool FailLoad(const std::string& problem, ILog::Level level);
    void ReportWriteFailure(const std::string& path, const std::string& reason);
    void TryReservedLoad(SaveDataType type);

    IFileSystem& files;
    ISaveLoadTarget& statistics;
    ILog& log;
    WriteFailureNotice& notice;
    std::optional<MainScene> mainScene;
    bool reservedLoad = false;
    bool reservedContinue = false;
    bool reservedContinueForGameManager = false;
    std::string lastLoadProblem;
};

}  // namespace qb
