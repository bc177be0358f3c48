// Feeds any bytes to the game as its automatic save. Whatever the bytes, the load must neither crash
// nor leave the run half-replaced: refused means nothing changed; adopted means the run saves again
// and that file loads back to the same state.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/null/FixedClock.h"
#include "host/null/MemoryFileSystem.h"
#include "host/null/MemoryLog.h"
#include "persistence/HistorySaveLoad.h"
#include "persistence/SaveLoadManager.h"
#include "persistence/StatisticsManager.h"
#include "rules/DataFileError.h"

namespace {

using namespace qb;

// A main-scene target that takes any stored record as it is, so the fuzzer reaches the statistics.
struct OpaqueTarget final : ISaveLoadTarget, IContinueBonusTarget {
    nlohmann::json state = nlohmann::json::object();
    nlohmann::json Save() const override { return state; }
    AdoptStep Load(const nlohmann::json& stored) override {
        if (!stored.is_object()) throw DataFileError({"Opaque: expected a record"});
        return [this, stored] { state = stored; };
    }
    void OnContinue(const std::function<void()>& writeContinueSave) override { writeContinueSave(); }
};

struct NoAchievements final : IAchievementComponent {
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
};

struct Game {
    explicit Game(MemoryFileSystem& f) : files(f) { saves.AttachMainScene({player, dungeon, player}); }
    MemoryFileSystem& files;
    MemoryLog log;
    WriteFailureNotice notice;
    FixedClock clock;
    NoAchievements trophies;
    HistorySaveLoad history{files, clock, log, notice};
    StatisticsManager statistics{trophies, history, log};
    SaveLoadManager saves{files, statistics, log, notice};
    OpaqueTarget player;
    OpaqueTarget dungeon;
};

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFileSystem files;
    const std::vector<uint8_t> bytes(data, data + size);
    files.PutFile(SaveLoadManager::GetPath(SaveLoadManager::SaveDataType::autoSave), bytes);

    Game game(files);
    game.statistics.SetJob(Defs::JOB_TYPE::priest);
    const StatisticsData fresh = game.statistics.GetData();
    if (!game.saves.DoLoad(SaveLoadManager::SaveDataType::autoSave)) {
        Require(game.statistics.GetData() == fresh);
        Require(game.player.state.empty() && game.dungeon.state.empty());
        Require(!game.saves.LastLoadProblem().empty());
        return 0;
    }
    game.saves.DoSave(SaveLoadManager::SaveDataType::autoSave);
    Require(!game.notice.HasNotice());
    Game again(files);
    Require(again.saves.DoLoad(SaveLoadManager::SaveDataType::autoSave));
    Require(again.statistics.GetData() == game.statistics.GetData());
    Require(again.player.state == game.player.state && again.dungeon.state == game.dungeon.state);
    return 0;
}
