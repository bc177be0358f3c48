/*
 * Builds a complete run in memory, so that dungeon rules can be tested with scripted chance and
 * without a screen. DungeonWorld holds the catalogues and rule components, and DungeonRun adds the
 * fakes, GameManager and DungeonManager, which refer to one another. When GameManager starts a
 * phase it calls FakeGame, which records the call and queues the phase's end; RunFrames then plays
 * the queue until it is empty. A test has to script or seed the random source before something
 * draws, and call StartRun before it starts the dungeon.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/ITurnNumberSource.h"
#include "dungeon/DungeonCreater.h"
#include "dungeon/DungeonEventEnemy.h"
#include "dungeon/DungeonEventRandom.h"
#include "dungeon/DungeonEventShop.h"
#include "dungeon/DungeonEventTreasure.h"
#include "dungeon/DungeonManager.h"
#include "dungeon/HeadlessDungeonView.h"
#include "dungeon/IEventFactory.h"
#include "dungeon/IStatisticsCountStop.h"
#include "economy/RandomFunc.h"
#include "events/IEvent.h"
#include "flow/GameManager.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "host/services/IRandomSource.h"
#include "host/services/RandomSource.h"
#include "persistence/IRunSetupStatisticsSink.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ManiacManager.h"
#include "persistence/ManiacProgress.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "rules/CatalogueFixtures.h"
#include "rules/CatalogueStore.h"
#include "text/ILanguageSource.h"

namespace qb::test {

// Scripted values first, each checked against the range asked for; after them either a seeded source
// (when one is set) or a loud failure. Every draw is kept, so a test can check their order.
class TestRandom final : public IRandomSource {
public:
    // The range as asked for, with b exclusive, and the value given. scripted tells a pushed value
    // from one of the seeded source.
    struct Draw {
        int32_t a, b, value;
        bool scripted;
    };

    // Appends, so several calls queue up. Pushed values are served before the seeded source
    // whichever of Push and Seed was called first.
    void Push(std::initializer_list<int32_t> values) { script.insert(script.end(), values); }
    // Replaces a source set earlier, which restarts the sequence. Script and history stay as they
    // are.
    void Seed(uint64_t seed) { fallback.emplace(seed); }
    // Drops the seeded source, so a draw beyond the script throws from here on. This is also the
    // state of a new TestRandom.
    void Strict() { fallback.reset(); }
    size_t Remaining() const { return script.size(); }
    const std::vector<Draw>& History() const { return history; }
    void ClearHistory() { history.clear(); }

    // Serves the script first and the seeded source second. The range is half open: R(0, 3)
    // accepts a scripted 0, 1 or 2. When b is not above a, only a itself is accepted, so R(2, 2)
    // takes a scripted 2 and refuses 1 or 3.
    int32_t Range(int32_t a, int32_t b) override {
        if (script.empty()) {
            if (!fallback)
                throw std::logic_error("TestRandom: no scripted value left for R(" + std::to_string(a) + ", " +
                                       std::to_string(b) + ")");
            const int32_t v = fallback->Range(a, b);
            history.push_back({a, b, v, false});
            return v;
        }
        const int32_t v = script.front();
        // Taken out before the check, so a refused value is gone from the script and does not
        // appear in the history either.
        script.pop_front();
        if ((b <= a && v != a) || (b > a && (v < a || v >= b)))
            throw std::logic_error("TestRandom: scripted " + std::to_string(v) + " is outside R(" +
                                   std::to_string(a) + ", " + std::to_string(b) + ")");
        history.push_back({a, b, v, true});
        return v;
    }

private:
    std::deque<int32_t> script;
    std::optional<RandomSource> fallback;
    std::vector<Draw> history;
};

// Enemies made through the world's EnemyContext read their turn number here, so they see turn 0
// throughout.
struct NoTurn final : ITurnNumberSource {
    int32_t GetTurnNum() const override { return 0; }
};

// Implements both sinks, so the same object can be handed to PlayerManager, to EnemyContext and to
// StartNewRun. Nothing is counted; tests that care about statistics look at FakeGame::countStops
// instead.
struct SilentStatistics final : IRunStatisticsSink, IRunSetupStatisticsSink {
    void EnemyDefeated() override {}
    void DamageDealed(int32_t) override {}
    void DamageTaken(int32_t) override {}
    void BattleTurnPassed() override {}
    void DamageBlocked(int32_t) override {}
    void GoldEarned(int32_t) override {}
    void GoldUsed(int32_t) override {}
    void ClearAllData() override {}
    void SetDifficulty(Defs::DIFFICULTY_TYPE, int32_t) override {}
    void SetJob(Defs::JOB_TYPE) override {}
};

// Stands in for achievements inside DungeonWorld, which has no FakeGame. In a DungeonRun the
// FakeGame plays the same role for GameManager.
struct NoTrophies final : IAchievementComponent {
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
};

// The field is read again at each call, so a test can switch the language in the middle of a run.
struct FixedLanguage final : ILanguageSource {
    Defs::LANGUAGE language = Defs::LANGUAGE::jp;
    Defs::LANGUAGE CurrentLanguage() const override { return language; }
};

// One range covering the whole level, with the given frequencies.
inline DungeonRoomsParameter Range(int32_t start, int32_t end, int32_t rank, int32_t enemy, int32_t random,
                                   int32_t shop, int32_t treasure) {
    DungeonRoomsParameter r;
    r.StartPosition = start;
    r.EndPosition = end;
    r.Rank = rank;
    r.FreqEventEnemy = enemy;
    r.FreqEventRandom = random;
    r.FreqEventShop = shop;
    r.FreqEventTreasure = treasure;
    return r;
}

// Takes the candidates by value and moves them in, so a caller can pass a braced list without a
// second copy.
inline DungeonBossFloorParameter Boss(int32_t position, std::vector<Defs::ENEMYS> candidates) {
    DungeonBossFloorParameter b;
    b.Position = position;
    b.EnemyCandidate = std::move(candidates);
    return b;
}

// The catalogues of the minimal set and one run's rule components over them. The dungeon layout is a
// copy that a test may change before it makes rooms.
struct DungeonWorld {
    // Members are constructed in the order they are declared. The store has to come first because
    // the references below point into it, and the components further down take those references in
    // turn.
    CatalogueStore store{testing::MINIMAL_DIR};
    const AttackData& attacks = store.GetAttackData();
    const EnemyData& enemies = store.GetEnemyData();
    const EquipData& equips = store.GetEquipData();
    const ItemData& items = store.GetItemData();
    const SkillData& skills = store.GetSkillData();
    const RelicData& relics = store.GetRelicData();
    // A value, unlike the references above, so that changes made through Level() stay in this
    // world and leave the store's own data alone.
    DungeonData dungeonData = store.GetDungeonData();

    SilentStatistics statistics;
    MemoryPreferenceStore preferences;
    TestRandom random;
    NoTurn turns;
    FixedLanguage language;
    PlayerManager playerManager{statistics};
    ManiacManager maniac{playerManager};
    EnemyContext enemyContext{attacks, maniac, random, turns, &statistics};
    EnemyManager enemyManager{enemies, random, maniac};
    // The two lambdas look up the relics and the language when they are called, not when this is
    // built, so they follow the run and language of that moment. They capture this, so a
    // DungeonWorld must stay at its address.
    RandomFunc randomFunc{{items, skills, equips, relics}, random, maniac,
                          [this]() -> const RandomFunc::RelicList& { return player().GetCharacterRelics(); },
                          [this] { return language.CurrentLanguage(); }};
    DungeonCreater creater{{dungeonData, random, randomFunc, enemyManager, enemyContext}};
    NoTrophies trophies;
    PlayerObjManager objManager{playerManager, trophies};

    // A new run of this difficulty, as the setting screens leave it in the preferences.
    void StartRun(Defs::DIFFICULTY_TYPE difficulty, int32_t maniacLV = 0,
                  Defs::JOB_TYPE job = Defs::JOB_TYPE::warrior) {
        // The three settings have to be written before StartNewRun, which is given the preferences
        // to set up the run from. Calling StartRun again on the same world starts another run over
        // the same components.
        preferences.SetInt(Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(difficulty));
        preferences.SetInt(Player::KEY_SETTING_MANIAC_LEVEL, maniacLV);
        preferences.SetInt(Player::KEY_SETTING_JOB, static_cast<int32_t>(job));
        playerManager.StartNewRun({preferences, relics, items, objManager, randomFunc, statistics});
    }

    Player& player() { return playerManager.GetPlayer(); }
    // Hands out this world's own catalogues, so that stored ids are resolved against the same
    // records the run was made from.
    DungeonRestoreContext Restore() const { return {enemies, enemyContext, {equips, items, skills, relics}}; }
    // Looks only at the first dungeon. at() throws for a level that does not exist; a negative
    // level turns into a huge size_t and throws too. The reference points into dungeonData, so it
    // must not be kept across a change to the list of levels.
    DungeonLevelParameter& Level(int32_t level) { return dungeonData.DungeonParameterList.at(0).LevelParameters.at(static_cast<size_t>(level)); }
    std::shared_ptr<Enemy> NewEnemy(Defs::ENEMYS id, int32_t baseRank) {
        return std::make_shared<Enemy>(enemies.At(id), baseRank, enemyContext);
    }
};

// An event that only tells what was asked for and at which rank; it has no choices of its own; the
// fake game takes the one step each kind leads to.
class FakeEvent final : public IEvent {
public:
    // The kind doubles as the event's name, and FakeGame decides by it what happens next.
    FakeEvent(std::string eventKind, int32_t eventRank) : kind(std::move(eventKind)), rank(eventRank) {}
    std::string GetName() const override { return kind; }
    std::string GetDesc() const override { return {}; }
    bool IsHappen(const Player&, int32_t) const override { return true; }
    void UpdateRandomValue(Player&, int32_t) override {}
    const ChoiceList& GetChoices() const override { return choices; }
    int32_t GetRatio() const override { return 0; }
    void OnHappen(Player&) override {}

    std::string kind;
    int32_t rank;

private:
    ChoiceList choices;
};

// Makes the fake events and keeps the list of what was made, in order.
class FakeEvents final : public IEventFactory {
public:
    // The kind strings are shared with FakeGame::Choose and with the expectations in the tests. A
    // string changed only here would still compile, but Choose would send it down its default
    // branch.
    std::shared_ptr<IEvent> CreateRandomEvent(Player&, int32_t rank) override { return Make("Random", rank); }
    std::shared_ptr<IEvent> CreateHealEvent(Player&, int32_t rank) override { return Make("Heal", rank); }
    std::shared_ptr<IEvent> CreateInfomationEvent(Player&, int32_t rank) override { return Make("Infomation", rank); }
    std::shared_ptr<IEvent> CreateBossDefeatedEvent(Player&, int32_t rank) override {
        return Make("BossDefeated", rank);
    }
    std::shared_ptr<IEvent> CreateLastBossDefeatedHardEvent(Player&, int32_t rank) override {
        return Make("LastBossDefeatedHard", rank);
    }
    std::shared_ptr<IEvent> CreateLastBossSecondFormEvent(Player&, int32_t rank) override {
        return Make("LastBossSecondForm", rank);
    }

    struct Made {
        std::string kind;
        int32_t rank;
    };
    // In the order of creation. The list is not cleared between runs on the same fixture.
    const std::vector<Made>& MadeEvents() const { return made; }

private:
    std::shared_ptr<IEvent> Make(std::string kind, int32_t rank) {
        // Recorded before the move on the next line, which leaves kind without a usable value.
        made.push_back({kind, rank});
        return std::make_shared<FakeEvent>(std::move(kind), rank);
    }
    std::vector<Made> made;
};

// The rest of the game around the dungeon, as plain fakes. What a phase owner does when its work is
// over is queued as a later frame, as in the game, where the door's OnMove always runs before the
// room's phase has ended. Every fight is won.
class FakeGame final : public IBattleComponent,
                       public IRewardComponent,
                       public IShopComponent,
                       public IEventComponent,
                       public ISaveLoadComponent,
                       public ITipsComponent,
                       public ITipsCheckerComponent,
                       public IAchievementComponent,
                       public IStatisticsComponent,
                       public ISoundComponent,
                       public IStatisticsCountStop {
public:
    // A snapshot taken at the moment of saving. The dungeon is held as its own JSON value, so
    // later moves do not alter it.
    struct SaveRecord {
        SaveDataType type;
        int32_t level;
        int32_t position;
        nlohmann::json dungeon;
    };

    // Null until the constructor of DungeonRun fills them in. FakeGame has to exist before the
    // managers, because they take references to it, so it cannot receive them at construction.
    GameManager* gameManager = nullptr;
    DungeonManager* dungeonManager = nullptr;
    DungeonWorld* world = nullptr;

    // Steps waiting for a later frame, run first in, first out by RunFrames. A test that never
    // calls RunFrames stays inside the phase it started.
    std::deque<std::function<void()>> frames;
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<Enemy>> fought;
    std::vector<SaveRecord> saves;
    std::vector<SaveDataType> cleared;
    std::vector<BGM> music;
    int32_t continueNotices = 0;
    int32_t countStops = 0;
    bool ended = false;

    static constexpr int32_t MAX_FRAMES = 1000;

    void Later(std::function<void()> step) { frames.push_back(std::move(step)); }
    // Runs every queued frame, and those they queue, until the game waits for the player again. A
    // sequence that never comes back to the player fails instead of running for ever.
    void RunFrames() {
        // Up to 1000 steps may run. If the queue is still not empty after the 1000th, the next
        // pass has n equal to MAX_FRAMES and throws.
        for (int32_t n = 0; !frames.empty(); ++n) {
            if (n == MAX_FRAMES) throw std::logic_error("FakeGame: the game never came back to the player");
            // Moved out and removed before it runs, so a step that throws is not left at the front
            // to run a second time.
            auto step = std::move(frames.front());
            frames.pop_front();
            step();
        }
    }

    // IBattleComponent: the fight is won on the next frame, and the battle controller's end follows.
    void BattleStart(std::shared_ptr<Enemy> enemy) override {
        fought.push_back(enemy);
        calls.push_back("BattleStart " + enemy->GetName(Defs::LANGUAGE::en));
        // The lambda holds the shared pointer by value, which keeps the enemy alive until the win
        // is played.
        Later([this, enemy] { WinBattle(enemy); });
    }
    // The position already counts the boss's room by now, so isGameClearedOnEvent can tell the
    // last fight from the others. In the minimal set on hard, level 2 at position 9 leads to
    // DefeatBoss, while level 0 at position 9 leads to the reward.
    void WinBattle(const std::shared_ptr<Enemy>& enemy) {
        // Has to be reported before DefeatBoss. Only DaMoul matches, so winning against DaMoul2
        // does not ask for the second form again.
        if (enemy->GetID() == static_cast<int32_t>(Defs::ENEMYS::DaMoul) &&
            world->maniac.IsActive(ManiacManager::Type::Damoul))
            gameManager->SetLastBossSecondForm();
        if (dungeonManager->isGameClearedOnEvent())
            gameManager->DefeatBoss();
        else
            gameManager->EnterRewardState(enemy);
    }
    // IRewardComponent
    void RewardStart(std::shared_ptr<Enemy>) override { Back("RewardStart enemy"); }
    void RewardStart(std::vector<std::shared_ptr<PlayerObj>> rewards) override {
        Back("RewardStart " + std::to_string(rewards.size()) + " objects");
    }
    void DefeatBoss() override { Back("DefeatBoss"); }
    // IShopComponent
    void ShopStart(std::vector<std::shared_ptr<PlayerObj>> goods) override {
        Back("ShopStart " + std::to_string(goods.size()) + " goods");
    }
    // IEventComponent: the event's one choice is taken on the next frame.
    void EventStart(std::shared_ptr<IEvent> ev) override {
        // A cast to a reference throws std::bad_cast for an event that did not come from
        // FakeEvents, so a foreign event cannot slip through.
        const auto& e = dynamic_cast<const FakeEvent&>(*ev);
        calls.push_back("EventStart " + e.kind + " " + std::to_string(e.rank));
        // Copied out because the queued step may run after the event itself is gone.
        const std::string kind = e.kind;
        Later([this, kind] { Choose(kind); });
    }
    // Random, Heal and Infomation share the last branch and return to the doors. The second form
    // leads into one more fight, and the ending queues nothing, which lets RunFrames finish.
    void Choose(const std::string& kind) {
        if (kind == "LastBossDefeatedHard") {
            ended = true;  // the ending scene
        } else if (kind == "LastBossSecondForm") {
            gameManager->EnterBattleState(world->NewEnemy(Defs::ENEMYS::DaMoul2, 1));
        } else if (kind == "BossDefeated") {
            // The explicit vector type selects the overload that takes objects; the list is empty
            // because a fake event has no reward to give.
            gameManager->EnterRewardState(std::vector<std::shared_ptr<PlayerObj>>{});
        } else {
            // Leaves the flag that the change to the next level is expected to remove.
            if (kind == "Infomation") world->player().GetEventFlags().push_back(Defs::EVENT_FLAG::know_boss_info);
            gameManager->EnterMoveState();
        }
    }
    // ISaveLoadComponent
    void DoSave(SaveDataType type) override {
        // Place and stored form are read from the manager now, so a record shows whether a save
        // came before or after a change of level.
        saves.push_back({type, dungeonManager->DungeonLevel(), dungeonManager->DungeonPosition(), dungeonManager->Save()});
    }
    void ClearSaveData(SaveDataType type) override { cleared.push_back(type); }
    bool IsReservedContiuneForGameManager() override { return false; }
    // ITipsComponent, ITipsCheckerComponent
    void Deactivate() override {}
    void TipsCheckGameStart() override {}
    void TipsCheckDungeon(int32_t, int32_t) override {}
    void NotifyContinue() override { ++continueNotices; }
    // IAchievementComponent, IStatisticsComponent
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
    int32_t GetGoldUsed() const override { return 0; }
    int32_t GetDamageTaken() const override { return 0; }
    // ISoundComponent
    void PlayBGM(BGM bgm) override { music.push_back(bgm); }
    // IStatisticsCountStop
    void CountStop(const Player&) override { ++countStops; }

    // Returns copies, in the order the saves were made.
    std::vector<SaveRecord> SavesOf(SaveDataType type) const {
        std::vector<SaveRecord> out;
        for (const auto& s : saves)
            if (s.type == type) out.push_back(s);
        return out;
    }

private:
    // The return to the doors is queued instead of made at once. Called directly, it would change
    // the state while the phase is still being started, and a test could not see the phase at all.
    void Back(std::string call) {
        calls.push_back(std::move(call));
        Later([this] { gameManager->EnterMoveState(); });
    }
};

// A whole run around one DungeonManager: the world, the fakes, GameManager and the headless screen.
struct DungeonRun : DungeonWorld {
    // Base class first, then members in this order, so the fakes exist before the two managers
    // that are given them.
    FakeGame game;
    FakeEvents events;
    MemoryLog log;
    HeadlessDungeonView view;
    ManiacProgress maniacProgress{preferences};
    // dungeonManager is declared after this member and is not constructed yet. The constructor of
    // GameManager may keep the reference but must not call through it. The one game object fills
    // the many component places.
    GameManager gameManager{{playerManager, game, game, game, game, game, dungeonManager, game, game, game, game, game,
                             log}};
    // Comes last because it needs nearly everything above. The same view object serves as all
    // three view interfaces, so a test finds their records in one place.
    DungeonManager dungeonManager{{dungeonData, creater, random, gameManager, playerManager, events, maniac,
                                   maniacProgress, game, game, game, game, language, view, view, view, Restore()}};
    // Closes the circle between the fake game and the managers. The pointers lead into this
    // object, so a DungeonRun must not be copied or moved once it is built.
    DungeonRun() {
        game.gameManager = &gameManager;
        game.dungeonManager = &dungeonManager;
        game.world = this;
    }
};

}  // namespace qb::test
