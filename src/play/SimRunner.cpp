/*
 * Plays bot-driven runs from start to finish and records how each one ended. Run hands out run
 * indexes to the worker threads, or to the calling thread when there is one; PlayOne derives a
 * seed and a config from the index, builds its own session and bot, and loops: test for an end,
 * list the legal actions, let the policy choose, take the action, check the invariants. The
 * threads share the play data, the options and two atomic counters, and each run's result goes
 * into a slot of its own. CheckInvariants carries the phase from one action to the next through
 * its second argument.
 */
#include "play/SimRunner.h"

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "battle/Enemy.h"
#include "flow/SceneNames.h"
#include "play/PlaySession.h"
#include "play/SimPolicy.h"

namespace qb::play {

namespace {

// Spreads a change in one input bit over the whole result. Each step can be undone, so two
// different inputs never give the same output.
uint64_t SplitMix64(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

constexpr int32_t NO_PHASE = -1;

// Which phase may follow which across one action. One action can pass through several phases (a won
// last fight goes through the reward to walking and on to the level's clear event), so only the ends
// are checked: a shop never leads to a fight or a reward, a reward never to a fight or a shop, and
// nothing but walking leads into a shop.
bool PhaseMayFollow(GameManager::GameState from, GameManager::GameState to) {
    using S = GameManager::GameState;
    // Staying put is allowed for every phase, since many actions, such as one turn of a fight, do
    // not change it.
    if (from == to) return true;
    switch (to) {
        case S::shop: return from == S::move;
        case S::battle: return from == S::move || from == S::randomEvent;
        case S::reward: return from != S::shop;
        case S::move:
        case S::randomEvent: return true;
    }
    // Reached only by a value outside the listed phases, which is then reported as a broken
    // transition.
    return false;
}


}  // namespace

const char* ToString(SimRunner::Outcome outcome) {
    switch (outcome) {
        case SimRunner::Outcome::won: return "won";
        case SimRunner::Outcome::lost: return "lost";
        case SimRunner::Outcome::stalled: return "stalled";
        case SimRunner::Outcome::failed: return "failed";
    }
    return "?";
}

// The index is mixed before it meets the base seed, so neighbouring runs get unrelated seeds. For
// one base seed, two indexes never get the same seed, because both mixing steps and the xor can be
// undone.
uint64_t SimRunner::RunSeed(uint64_t baseSeed, int32_t index) {
    return SplitMix64(baseSeed ^ SplitMix64(static_cast<uint64_t>(index) + 1));
}

// Difficulty is the outer loop, then job, then level. Two jobs with normal and maniac and the
// levels 1 and 2 give 2 + 2 * 2 = 6 configs. With no maniac levels, maniac adds nothing; if it was
// the sole difficulty the list is empty and Run throws.
std::vector<SimRunner::Config> SimRunner::Combine(const std::vector<Defs::JOB_TYPE>& jobs,
                                                  const std::vector<Defs::DIFFICULTY_TYPE>& difficulties,
                                                  const std::vector<int32_t>& maniacLevels) {
    std::vector<Config> configs;
    for (const auto difficulty : difficulties)
        for (const auto job : jobs) {
            if (difficulty != Defs::DIFFICULTY_TYPE::maniac) {
                configs.push_back({job, difficulty, 0});
                continue;
            }
            for (const int32_t level : maniacLevels) configs.push_back({job, difficulty, level});
        }
    return configs;
}

// The caller keeps previousPhase between calls and starts it at NO_PHASE. It is read for the
// transition check and then overwritten with the current phase.
std::vector<std::string> SimRunner::CheckInvariants(PlaySession& session, int32_t& previousPhase) {
    std::vector<std::string> broken;
    HeadlessGame::MainScene* main = session.Game().Main();
    // Outside the main scene there is no player to check. Forgetting the phase keeps the next
    // check from comparing across the gap.
    if (!main) {
        previousPhase = NO_PHASE;
        return broken;
    }
    const Player& p = main->managers.GetPlayer();
    if (p.GetHPMax() < 1) broken.push_back("max HP " + std::to_string(p.GetHPMax()) + " below 1");
    // Zero HP is within the range, because a dead adventurer is a legal state until the game over
    // is shown.
    if (p.GetHP() < 0 || p.GetHP() > p.GetHPMax())
        broken.push_back("HP " + std::to_string(p.GetHP()) + " outside 0.." + std::to_string(p.GetHPMax()));
    if (p.GetMoney() < 0) broken.push_back("money " + std::to_string(p.GetMoney()) + " below 0");
    if (p.GetBasicAtk() < 0 || p.GetBasicDef() < 0) broken.push_back("negative ATK or DEF");
    if (p.GetPlayerItems().Count() != Defs::PLAYER_ITEM_MAX)
        broken.push_back("item slots " + std::to_string(p.GetPlayerItems().Count()));
    if (p.GetPlayerSkills().Count() != Defs::PLAYER_SKILL_MAX)
        broken.push_back("skill slots " + std::to_string(p.GetPlayerSkills().Count()));
    if (p.GetCharacterEquips().Count() != Defs::PLAYER_EQUIP_MAX)
        broken.push_back("equipment slots " + std::to_string(p.GetCharacterEquips().Count()));
    if (const auto& enemy = main->managers.GetBattleManager().GetEnemy())
        if (enemy->GetHP() < 0 || enemy->GetHP() > enemy->GetHPMax())
            broken.push_back("enemy HP " + std::to_string(enemy->GetHP()) + " outside 0.." + std::to_string(enemy->GetHPMax()));
    const GameManager& gm = main->managers.GetGameManager();
    if (gm.GetModalAnimeNum() < 0) broken.push_back("modal animation count below 0");
    const auto phase = gm.GetGameState();
    if (previousPhase != NO_PHASE && !PhaseMayFollow(static_cast<GameManager::GameState>(previousPhase), phase))
        broken.push_back("phase " + std::to_string(previousPhase) + " followed by " + std::to_string(static_cast<int32_t>(phase)));
    if (main->managers.GetBattleManager().IsPlayerDead() && phase != GameManager::GameState::battle)
        broken.push_back("the adventurer died outside a battle");
    // Stored even after a bad transition, so that one is reported once and the next is judged from
    // where the game now stands.
    previousPhase = static_cast<int32_t>(phase);
    return broken;
}

SimRunner::RunResult SimRunner::PlayOne(int32_t index) const {
    RunResult result;
    result.index = index;
    result.seed = RunSeed(options.seed, index);
    // Configs are dealt out in turn: with 3 configs, run 7 plays configs[1]. The list must not be
    // empty, which Run checks before it starts.
    result.config = options.configs.at(static_cast<size_t>(index) % options.configs.size());
    // Keeps the first five notes of a run; one broken rule could otherwise add a line after each
    // action.
    const auto note = [&](const std::string& what) {
        if (result.violations.size() < 5) result.violations.push_back(what);
    };
    try {
        PlaySession session(data, PlayOptions{result.seed, "en", std::nullopt, !options.writeSaves});
        // The bot's seed is mixed once more from the run's seed, so the bot and the session do not
        // start from the same number, yet both follow from the run's index.
        const auto policy = SimPolicy::Make(options.policy, SplitMix64(result.seed));
        session.NewRun(result.config.job, result.config.difficulty, result.config.maniacLevel);
        int32_t phase = NO_PHASE;
        // Taken after NewRun has entered the main scene. A different count later means the scene
        // was entered again, so the loop would be playing another run.
        const int32_t runsBegun = session.Game().MainSceneEntries();
        std::vector<PlayAction> actions;
        for (;;) {
            HeadlessGame::MainScene* main = session.Game().Main();
            // Nobody reads the battle's lines here.
            if (main) main->screens.Battle().GetView().SetKeepLog(false);
            const std::string scene = session.Game().CurrentScene();
            // Must come before the test for a missing main scene below, which would count a won
            // run as failed.
            if (scene == SceneNames::ENDING) {
                result.outcome = Outcome::won;
                break;
            }
            if (main && main->gameOverResult.IsShown()) {
                result.outcome = Outcome::lost;
                const BattleManager& battle = main->managers.GetBattleManager();
                const auto& enemy = battle.GetEnemy();
                result.causeOfDeath = (enemy ? enemy->GetName(Defs::LANGUAGE::en) : std::string("?")) + " (" +
                                      std::string(Defs::ToString(battle.GetPlayerDeadReason())) + ")";
                break;
            }
            if (!main || session.Game().MainSceneEntries() != runsBegun) {
                note("the run left the main scene for " + scene);
                result.outcome = Outcome::failed;
                break;
            }
            // Tested after the win and the loss, so a run that ends on its last allowed action
            // keeps its true outcome.
            if (result.actions >= options.maxActions) {
                result.outcome = Outcome::stalled;
                break;
            }
            session.BotChoices(actions);
            if (actions.empty()) {
                note("no action is legal at phase " + std::to_string(phase));
                result.outcome = Outcome::failed;
                break;
            }
            PlayAction& action = actions[policy->Choose(session, actions)];
            const std::string chosen = action.id;
            const int32_t errorsBefore = session.LoggedErrors();
            try {
                session.Take(action);
            } catch (const std::exception& e) {
                // The break leaves the play loop but not the function, so the depth and statistics
                // reached so far are still recorded.
                note("action " + chosen + " failed: " + e.what());
                result.outcome = Outcome::failed;
                break;
            }
            ++result.actions;
            if (session.LoggedErrors() != errorsBefore) note("action " + chosen + " logged an error");
            // A broken invariant is noted but does not stop the run or change its outcome.
            for (const auto& broken : CheckInvariants(session, phase)) note("after " + chosen + ": " + broken);
        }
        if (HeadlessGame::MainScene* main = session.Game().Main()) {
            const DungeonManager& dungeon = main->managers.GetDungeonManager();
            result.level = dungeon.DungeonLevel();
            result.position = dungeon.DungeonPosition();
        } else {
            // A won run has left the main scene; it stood at the end of its last level.
            const DungeonData& dungeons = data.Catalogues().GetDungeonData();
            result.level = result.config.difficulty == Defs::DIFFICULTY_TYPE::normal ? 1 : 2;
            result.position = dungeons.Level(0, result.level).RoomNum + 1;
        }
        const DungeonData& dungeons = data.Catalogues().GetDungeonData();
        // Rooms on the current level plus RoomNum + 1 for each earlier one. With RoomNum 10 on
        // level 0, position 4 on level 1 gives 4 + 11 = 15.
        result.depth = result.position;
        for (int32_t l = 0; l < result.level; ++l) result.depth += dungeons.Level(0, l).RoomNum + 1;
        const StatisticsData& stats = session.Game().Persistent().GetStatisticsManager().GetData();
        result.turns = stats.battleTurnPassed;
        result.gold = stats.goldEarned;
    } catch (const std::exception& e) {
        // An exception ends this run alone. Caught here, it cannot escape a worker thread, which
        // would terminate the program.
        note(std::string("the run could not be played: ") + e.what());
        result.outcome = Outcome::failed;
    }
    return result;
}

std::vector<SimRunner::RunResult> SimRunner::Run(const std::function<void(int32_t done)>& progress) {
    if (options.configs.empty()) throw std::invalid_argument("SimRunner: no job, difficulty and level to play");
    // Sized before any thread starts, so workers write to separate elements without a lock and the
    // results stay in index order.
    std::vector<RunResult> results(static_cast<size_t>(options.runs));
    std::atomic<int32_t> next{0};
    std::atomic<int32_t> done{0};
    const auto work = [&] {
        // The atomic increment gives each index to one worker, and a quick worker simply takes
        // more runs.
        for (int32_t i = next++; i < options.runs; i = next++) {
            results[static_cast<size_t>(i)] = PlayOne(i);
            ++done;
        }
    };
    const int32_t threads = std::max(1, options.threads);
    std::vector<std::thread> pool;
    if (threads > 1)
        for (int32_t t = 0; t < threads; ++t) pool.emplace_back(work);
    if (threads == 1) {
        // On one thread the calling thread plays; the progress is reported between runs.
        for (int32_t i = next++; i < options.runs; i = next++) {
            results[static_cast<size_t>(i)] = PlayOne(i);
            ++done;
            if (progress) progress(done.load());
        }
    } else {
        // The calling thread plays nothing here; it polls ten times a second, so progress is not
        // called from the workers.
        while (done.load() < options.runs) {
            if (progress) progress(done.load());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // A thread must be joined before its object is destroyed, even when its work is done.
        for (auto& thread : pool) thread.join();
    }
    // Reports the final count, which the polling loop may have missed.
    if (progress) progress(done.load());
    return results;
}

}  // namespace qb::play
