// The costs of the rules that a player waits on, and of a whole bot run:
//   BM_BattleTurnPreviews  every preview of a battle turn (the attack and four skills)
//   BM_AutosaveWrite       the automatic save written between rooms (with its size in bytes)
//   BM_AutosaveRead        the same file read back into the run
//   BM_RandomRun           one complete run played by the random bot, saves skipped
//   BM_RandomRunWithSaves  the same with every save written
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "persistence/SaveLoadManager.h"
#include "play/PlayData.h"
#include "play/PlaySession.h"
#include "play/SimRunner.h"
#include "player/Skill.h"

namespace {

using namespace qb;
using SaveDataType = ISaveLoadComponent::SaveDataType;

// Loaded on the first call and kept until the program ends. The benchmarks first call it while
// setting up, before their timed loops, so loading is not part of a measured time.
const play::PlayData& Data() {
    static const play::PlayData data(QB_DEFAULT_DATA_DIR);
    return data;
}

// A hard run walked to its first battle, the adventurer given four skills.
std::unique_ptr<play::PlaySession> SessionInBattle() {
    // The fixed seed and the fixed choice of actions below give every benchmark the same starting
    // point.
    auto session = std::make_unique<play::PlaySession>(Data(), play::PlayOptions{1234, "en", std::nullopt});
    session->NewRun(Defs::JOB_TYPE::warrior, Defs::DIFFICULTY_TYPE::hard, 0);
    // The limit keeps the walk from going on for ever. It can also end with no battle reached, so
    // callers that need an enemy must check for one.
    for (int step = 0; step < 200; ++step) {
        auto* main = session->Game().Main();
        if (main->managers.GetGameManager().GetGameState() == GameManager::GameState::battle) break;
        const auto ids = session->ActionIds();
        // The first action offered is the default, so the list must not be empty. The preferred
        // ids are tried in their order, and once one replaces the default the pick stays: from
        // "x", "skip" and "door:left" it becomes "door:left".
        std::string pick = ids.front();
        for (const char* preferred : {"door:left", "skip", "leave", "cancel", "choice:0"})
            for (const auto& id : ids)
                if (pick == ids.front() && id == preferred) pick = id;
        session->Act(pick);
    }
    auto& managers = session->Game().Main()->managers;
    // Slot 0 takes entry 1 of the list, slot 1 takes entry 2 and so on; entry 0 is passed over. A
    // list that is too short makes at() throw.
    const SkillData& skills = Data().Catalogues().GetSkillData();
    for (int32_t slot = 0; slot < Defs::PLAYER_SKILL_MAX; ++slot)
        managers.GetPlayerObjManager().Add(
            std::make_shared<Skill>(skills.SkillParameterList.at(static_cast<size_t>(slot + 1)), managers.GetManiacManager()));
    return session;
}

// Each benchmark is repeated seven times and only the aggregates, the median among them, are
// printed, which dampens the effect of a single disturbed repetition.
void Median(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
}

void BM_BattleTurnPreviews(benchmark::State& state) {
    const auto session = SessionInBattle();
    BattleManager& battle = session->Game().Main()->managers.GetBattleManager();
    // Without an enemy there is nothing to preview, so the benchmark reports an error instead of a
    // meaningless time.
    if (!battle.GetEnemy()) {
        state.SkipWithError("no battle reached");
        return;
    }
    for (auto _ : state) {
        // The change is announced before each read, so that every iteration asks for the previews
        // after a change. DoNotOptimize keeps the compiler from dropping the unused result.
        battle.OnChangeData();
        benchmark::DoNotOptimize(battle.GetDamagesPlayerToEnemy());
    }
    state.counters["previews"] = static_cast<double>(battle.GetDamagesPlayerToEnemy().size());
}
BENCHMARK(BM_BattleTurnPreviews)->Apply(Median);

// A run a few rooms in, between rooms, as the automatic save finds it.
std::unique_ptr<play::PlaySession> SessionBetweenRooms() {
    // Carries on from the first battle, so the run already holds the added skills. Fighting comes
    // first among the preferred actions here, then taking the first reward, until the game is in
    // its move state or 200 steps have passed.
    auto session = SessionInBattle();
    for (int step = 0; step < 200; ++step) {
        auto* main = session->Game().Main();
        if (main->managers.GetGameManager().GetGameState() == GameManager::GameState::move) break;
        const auto ids = session->ActionIds();
        std::string pick = ids.front();
        for (const char* preferred : {"fight", "take:0", "skip", "leave", "cancel", "choice:0", "door:left"})
            for (const auto& id : ids)
                if (pick == ids.front() && id == preferred) pick = id;
        session->Act(pick);
    }
    return session;
}

void BM_AutosaveWrite(benchmark::State& state) {
    const auto session = SessionBetweenRooms();
    SaveLoadManager& saves = session->Game().Persistent().GetSaveLoadManager();
    // Only the save itself is timed. The size is worked out after the loop, by building the run
    // file again from the player, the dungeon and the statistics.
    for (auto _ : state) saves.DoSave(SaveDataType::autoSave);
    const auto values = SaveLoadManager::RunFileValues{session->Game().Main()->managers.GetPlayer().ToJson(),
                                                       session->Game().Main()->managers.GetDungeonManager().Save(),
                                                       session->Game().Persistent().GetStatisticsManager().Save()};
    state.counters["bytes"] = static_cast<double>(SaveLoadManager::WriteRunFile(values).size());
}
BENCHMARK(BM_AutosaveWrite)->Apply(Median);

void BM_AutosaveRead(benchmark::State& state) {
    const auto session = SessionBetweenRooms();
    SaveLoadManager& saves = session->Game().Persistent().GetSaveLoadManager();
    // Written once before the timing starts, so that the loop has a save to load and measures
    // reading alone.
    saves.DoSave(SaveDataType::autoSave);
    for (auto _ : state)
        if (!saves.DoLoad(SaveDataType::autoSave)) state.SkipWithError(saves.LastLoadProblem().c_str());
}
BENCHMARK(BM_AutosaveRead)->Apply(Median);

// Four jobs, each with normal, hard and three maniac levels, make 4 × 5 = 20 settings, and the
// number of runs is set to match.
void RandomRuns(benchmark::State& state, bool writeSaves) {
    play::SimRunner::Options options;
    options.policy = "random";
    options.seed = 9;
    options.writeSaves = writeSaves;
    options.configs = play::SimRunner::Combine({Defs::JOB_TYPE::warrior, Defs::JOB_TYPE::rogue, Defs::JOB_TYPE::priest,
                                                Defs::JOB_TYPE::tourist},
                                               {Defs::DIFFICULTY_TYPE::normal, Defs::DIFFICULTY_TYPE::hard,
                                                Defs::DIFFICULTY_TYPE::maniac},
                                               {1, 5, 10});
    options.runs = static_cast<int32_t>(options.configs.size());
    const play::SimRunner runner(Data(), options);
    int32_t index = 0;
    int64_t actions = 0;
    // The index grows with each iteration, so successive iterations play different runs. It starts
    // at 0 on every call, so each repetition begins with the same sequence.
    for (auto _ : state) {
        const auto result = runner.PlayOne(index++);
        actions += result.actions;
        benchmark::DoNotOptimize(result.outcome);
    }
    // The total is divided by the iterations: 3000 actions in 20 runs would show as 150. The rate
    // below divides the number of runs by the time instead.
    state.counters["actions/run"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
    state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// A registered benchmark function receives only the state, so these two wrappers fix the choice
// about saves.
void BM_RandomRun(benchmark::State& state) { RandomRuns(state, false); }
void BM_RandomRunWithSaves(benchmark::State& state) { RandomRuns(state, true); }
BENCHMARK(BM_RandomRun)->Apply(Median);
BENCHMARK(BM_RandomRunWithSaves)->Apply(Median);

}  // namespace

// Defines main, which runs the benchmarks registered above, so it has to stand outside the
// namespaces.
BENCHMARK_MAIN();
