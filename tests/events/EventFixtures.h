#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "economy/RewardFunc.h"
#include "events/ChoiceBase.h"
#include "events/EventManager.h"
#include "events/HeadlessEventWindow.h"
#include "economy/ISlotButtonGate.h"
#include "events/HeadlessSkillHealSelection.h"
#include "events/IEndingRoute.h"
#include "flow/FlowMocks.h"
#include "host/null/MemoryLog.h"
#include "player/PlayerFixtures.h"
#include "text/FixedLanguageSource.h"
#include "text/ShippedTexts.h"
#include "text/StringGetter.h"

namespace qb::test {

using ObjList = std::vector<std::shared_ptr<PlayerObj>>;

// Every hand-over call in order, with what was handed over last. An opened event goes on to the
// event component when one is attached, as GameManager does.
struct RecordingHandOver final : IEventHandOver {
    std::vector<std::string> calls;
    ObjList rewards;
    std::shared_ptr<Enemy> enemy;
    std::shared_ptr<IEvent> reserved;
    std::shared_ptr<IEvent> opened;
    IEventComponent* eventComponent = nullptr;
    std::function<void()> onMove;  // runs at each return to walking, to see the state at that moment

    void EnterMoveState() override {
        calls.push_back("move");
        if (onMove) onMove();
    }
    void EnterRewardState(ObjList list) override {
        calls.push_back("reward");
        rewards = std::move(list);
    }
    void EnterBattleState(std::shared_ptr<Enemy> e) override {
        calls.push_back("battle");
        enemy = std::move(e);
    }
    void EnterRandomEvent(std::shared_ptr<IEvent> ev) override {
        calls.push_back("event");
        opened = ev;
        if (eventComponent) eventComponent->EventStart(std::move(ev));
    }
    void ReserveEvent(std::shared_ptr<IEvent> ev) override {
        calls.push_back("reserve");
        reserved = std::move(ev);
    }
};

// Each prize draw is recorded ("good 3 1": GetRandomObjGood(3, 1)) and answered with new objects, so a
// test can tell which list reached the reward screen.
struct RecordingPrizes final : IEventPrizes {
    explicit RecordingPrizes(PlayerWorld& playerWorld) : world(playerWorld) {}
    PlayerWorld& world;
    std::vector<std::string> calls;
    ObjList last;

    ObjList Make(std::string call, int32_t num) {
        calls.push_back(std::move(call));
        last.clear();
        for (int32_t i = 0; i < num; ++i) last.push_back(world.NewItem(1 + i % 4));
        return last;
    }
    ObjList GetRandomObjGood(int32_t rank, int32_t num) override {
        return Make("good " + std::to_string(rank) + " " + std::to_string(num), num);
    }
    ObjList GetRandomObjGreat(int32_t rank, int32_t num) override {
        return Make("great " + std::to_string(rank) + " " + std::to_string(num), num);
    }
    ObjList GetRandomSkills(int32_t rank, int32_t num) override {
        return Make("skills " + std::to_string(rank) + " " + std::to_string(num), num);
    }
    std::shared_ptr<PlayerObj> GetRandomRelic(int32_t rank) override {
        return Make("relic " + std::to_string(rank), 1).front();
    }
    void AddElementalCurseRelic(Player&) override { calls.push_back("curse"); }
};

// Enemies are handles that are never looked into; each is named "Enemy<n>" in the order made.
struct RecordingEnemies final : IEventEnemies {
    std::vector<std::string> calls;
    std::map<const Enemy*, std::string> names;

    std::shared_ptr<Enemy> Named(std::string call) {
        calls.push_back(std::move(call));
        auto e = OpaqueHandle<Enemy>();
        names[e.get()] = "Enemy" + std::to_string(names.size() + 1);
        return e;
    }
    std::shared_ptr<Enemy> CreateRandomEnemy(int32_t rank, bool isNormal, int32_t baseRank) override {
        return Named("random " + std::to_string(rank) + (isNormal ? " normal " : " other ") + std::to_string(baseRank));
    }
    std::shared_ptr<Enemy> CreateEnemy(Defs::ENEMYS id, int32_t baseRank) override {
        return Named(std::string(Defs::ToString(id)) + " " + std::to_string(baseRank));
    }
    std::string GetEnemyName(const Enemy& enemy) const override { return names.at(&enemy); }
};

struct FakeDungeon final : IEventDungeon {
    int32_t id = 0, level = 0, position = 1, bossID = 0;
    int32_t DungeonID() const override { return id; }
    int32_t DungeonLevel() const override { return level; }
    int32_t DungeonPosition() const override { return position; }
    int32_t BossID() const override { return bossID; }
};

struct RecordingInfo final : IEnemyInfoPanel {
    std::vector<const EnemyParameter*> shown;
    void EnterInfo(const EnemyParameter& enemy) override { shown.push_back(&enemy); }
};

// The platform side of the ending: handlers kept by id, loads and transitions recorded.
struct FakeEndingRoute final : IEndingRoute {
    std::map<HandlerId, SceneLoadedHandler> handlers;
    HandlerId next = 7;
    std::vector<std::string> loads, transitions;
    std::vector<float> fades;
    Defs::DIFFICULTY_TYPE difficulty = Defs::DIFFICULTY_TYPE::normal;

    HandlerId AddSceneLoadedHandler(SceneLoadedHandler handler) override {
        handlers[next] = std::move(handler);
        return next++;
    }
    void RemoveSceneLoadedHandler(HandlerId id) override { handlers.erase(id); }
    void LoadSceneBehindFade(const std::string& scene, float seconds) override {
        loads.push_back(scene);
        fades.push_back(seconds);
    }
    void StartTransitionNormal(const std::string& scene) override { transitions.push_back(scene); }
    Defs::DIFFICULTY_TYPE GetStatisticsDifficulty() const override { return difficulty; }
    // The platform reports a loaded scene to every handler registered now.
    void SceneLoaded(const std::string& scene) {
        auto now = handlers;
        for (auto& [id, handler] : now) handler(scene);
    }
};

// Every enemy position, named after its member.
inline EnemyData MakeEnemyCatalogue() {
    EnemyData data;
    for (int32_t i = 0; i < Defs::ENEMYS_COUNT; ++i) {
        EnemyParameter p;
        p.ID = i;
        p.NameEN = std::string(Defs::ToString(static_cast<Defs::ENEMYS>(i)));
        data.EnemyParameterList.push_back(p);
    }
    return data;
}

// One dungeon of two levels. Level 0: positions 0-2 rank 1, 3-5 rank 2, 6-8 rank 3; a mid-boss at 4 and
// the lord at 8 with two candidates. Level 1: twelve one-position ranges of ranks 1 to 12 up to 11, the
// lord at 12 with three candidates.
inline DungeonData MakeDungeonCatalogue() {
    DungeonLevelParameter first;
    first.RoomNum = 8;
    for (const auto& [start, end, rank] : {std::tuple{0, 2, 1}, std::tuple{3, 5, 2}, std::tuple{6, 8, 3}}) {
        DungeonRoomsParameter r;
        r.StartPosition = start;
        r.EndPosition = end;
        r.Rank = rank;
        first.RoomParameters.push_back(r);
    }
    first.BossParameters = {{"mid", 4, {Defs::ENEMYS::Ogre}}, {"lord", 8, {Defs::ENEMYS::Hydra, Defs::ENEMYS::Dragon}}};
    DungeonLevelParameter second;
    second.RoomNum = 12;
    for (int32_t i = 0; i < 12; ++i) {
        DungeonRoomsParameter r;
        r.StartPosition = i;
        r.EndPosition = i;
        r.Rank = i + 1;
        second.RoomParameters.push_back(r);
    }
    second.BossParameters = {{"lord", 12, {Defs::ENEMYS::Kirin, Defs::ENEMYS::DeathWurm, Defs::ENEMYS::Shenlong}}};
    DungeonData data;
    data.DungeonParameterList.push_back({"d", "d", {first, second}});
    return data;
}

// Growth records for ranks 1 to 12: rank r gives HP 10r, ATK r, DEF r as base values.
inline StatusChangeData MakeGrowthCatalogue() {
    StatusChangeData data;
    for (int32_t r = 1; r <= 12; ++r) {
        StatusChangeParameter p;
        p.HPBaseValue = 10 * r;
        p.ATKBaseValue = r;
        p.DEFBaseValue = r;
        p.HPAdditionalValue = 1;
        p.ATKAdditionalValue = 1;
        p.DEFAdditionalValue = 1;
        data.StatusChangeParameterList.push_back(p);
    }
    return data;
}

// One run of the main scene around a real EventManager and a real adventurer, with scripted draws,
// the shipped texts in English, recording stand-ins for every other component and the headless
// window and skill selection.
struct EventWorld {
    PlayerWorld pw;
    FixedLanguageSource language{Defs::LANGUAGE::en};
    StringGetter strings{testing_texts::ShippedTexts().StringGetterTable(), language};
    RecordingHandOver game;
    IEventHandOver& handOver;
    RecordingPrizes prizes{pw};
    RecordingEnemies enemies;
    StatusChangeData growthData = MakeGrowthCatalogue();
    RewardFunc rewardFunc{growthData, pw.random,
                          [this]() -> const RewardFunc::RelicList& { return player().GetCharacterRelics(); }};
    EnemyData enemyData = MakeEnemyCatalogue();
    DungeonData dungeonData = MakeDungeonCatalogue();
    FakeDungeon dungeon;
    RecordingInfo info;
    ClosedSlotButtonGate gate;
    ChoiceButtonGroups slotGroups{pw.playerManager, pw.objManager, gate, &pw.maniac};
    HeadlessSkillHealSelection skillHeal{slotGroups};
    FakeEndingRoute ownEnding;
    FakeEndingRoute& ending;
    HeadlessEventWindow window;
    MemoryLog log;
    EventManager manager{{strings, pw.random, handOver, pw.playerManager, pw.objManager, prizes, rewardFunc, enemies,
                          pw.maniac, pw.catalogues.items, pw.catalogues.relics, enemyData, dungeonData, dungeon, info,
                          slotGroups, ending, window, log}};

    // A hard run of a tourist (no job relic) unless told otherwise; maniac level 7 switches on the
    // harsher events. The ending route may be one that outlives the world, and the hand-over a real one.
    explicit EventWorld(Defs::JOB_TYPE job = Defs::JOB_TYPE::tourist,
                        Defs::DIFFICULTY_TYPE difficulty = Defs::DIFFICULTY_TYPE::hard, int32_t maniacLevel = 0,
                        FakeEndingRoute* route = nullptr, IEventHandOver* otherHandOver = nullptr)
        : handOver(otherHandOver ? *otherHandOver : game), ending(route ? *route : ownEnding) {
        pw.StartRun(job, difficulty, maniacLevel);
        window.Attach(manager);
        game.eventComponent = &manager;
    }

    Player& player() { return pw.playerManager.GetPlayer(); }
    const EventContext& context() const { return manager.Context(); }

    void SetStats(int32_t hpMax, int32_t hp, int32_t atk, int32_t def) {
        player().characterStatus.SetData(hpMax, atk, def);
        player().characterStatus.SetHP(hp);
    }
    void SetMoney(int32_t money) { player().ChangeMoney(money - player().GetMoney()); }
    void GiveRelic(Defs::RELICS id) { player().AddRelic(pw.NewRelic(id)); }

    // Prepares and opens the event as every source does, at this rank.
    template <class E>
    std::shared_ptr<E> Show(int32_t rank) {
        auto ev = std::make_shared<E>(manager.Context());
        manager.ShowEvent(ev, rank);
        return ev;
    }
    // Pushes a button of the open window and reports whether it was taken.
    bool Push(int32_t index) { return window.Push(index); }
    const EventChoiceView& Button(int32_t index) const {
        return window.Content().choiceButtons.at(static_cast<size_t>(index));
    }
};

}  // namespace qb::test
