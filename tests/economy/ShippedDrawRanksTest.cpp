#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/ITurnNumberSource.h"
#include "dungeon/DungeonCreater.h"
#include "dungeon/DungeonManager.h"
#include "economy/RandomFunc.h"
#include "events/EventFixtures.h"
#include "host/null/MemoryLog.h"
#include "host/null/ScriptedRandomSource.h"
#include "persistence/FixedRunDifficulty.h"
#include "rules/CatalogueStore.h"
#include "rules/InputWrongException.h"

// The ranks the dungeon draws at, found by running the rules themselves, and the proof that the shipped
// catalogues answer every one of them at that very rank: no weighted draw of items, skills or equipment
// and no enemy draw falls back to a lower rank, on any difficulty or maniac level.
//
// The ranks come from the data (the room ranges of every level a run walks, the bosses, the clear
// events) and from the rules: the room makers, the battle reward, the events of the pool and the level
// clear events are run over probe catalogues that hold one record of every rank, with their rank and
// kind draws driven through every value. What a probe object comes out as tells the rank and the kind
// the rule asked for. The shipped pools are then drawn at each of those ranks with scripted values.
namespace qb {
namespace {

using test::PlayerWorld;

constexpr int32_t PERCENT = 100;
// The probe catalogues hold every rank up to this one; the rules never reach it from the shipped rooms.
constexpr int32_t PROBE_RANK_TOP = 16;

const CatalogueStore& Shipped() {
    static const CatalogueStore store(QB_DATA_DIR);
    return store;
}

struct RunKind {
    Defs::DIFFICULTY_TYPE difficulty;
    int32_t maniacLV;

    bool IsNormal() const { return difficulty == Defs::DIFFICULTY_TYPE::normal; }
    // A normal run is won on the second level, the others on the third.
    int32_t LevelsWalked() const { return IsNormal() ? 2 : 3; }
    std::string Name() const {
        return difficulty == Defs::DIFFICULTY_TYPE::maniac ? "maniac " + std::to_string(maniacLV)
                                                           : std::string(Defs::ToString(difficulty));
    }
};

void PrintTo(const RunKind& kind, std::ostream* out) { *out << kind.Name(); }

std::vector<RunKind> EveryRunKind() {
    std::vector<RunKind> kinds{{Defs::DIFFICULTY_TYPE::normal, 0}, {Defs::DIFFICULTY_TYPE::hard, 0}};
    for (int32_t level = 1; level <= Defs::MANIAC_LEVEL_MAX; ++level)
        kinds.push_back({Defs::DIFFICULTY_TYPE::maniac, level});
    return kinds;
}

// The pools a weighted draw by rank picks from. Enemies differ on normal difficulty, which leaves out
// those that are never met there.
enum class Pool { item, skill, equip, enemy, normalEnemy };

std::string PoolName(Pool pool) {
    switch (pool) {
        case Pool::item: return "item";
        case Pool::skill: return "skill";
        case Pool::equip: return "equip";
        case Pool::enemy: return "enemy";
        case Pool::normalEnemy: return "enemy (normal difficulty)";
    }
    return "?";
}

using Asked = std::set<std::pair<Pool, int32_t>>;

// Answers the rule draws R(0, 100), which decide ranks and kinds, with planned values in turn (0 past
// the plan), and every other draw, the picks of the probe pools among them, with its lowest value.
class PlannedRuleDraws final : public IRandomSource {
public:
    void Plan(std::vector<int32_t> values) {
        plan = std::move(values);
        next = 0;
    }
    int32_t Range(int32_t a, int32_t b) override {
        if (a != 0 || b != PERCENT) return a;
        return next < plan.size() ? plan[next++] : 0;
    }

private:
    std::vector<int32_t> plan;
    size_t next = 0;
};

// Every outcome of an operation's rank and kind draws. Each of its first three rule draws (a rank shift,
// the rogue's rank bonus, the kind of a good; or a reward's kind and its rank shift) is run through every
// value with the others at 0; values that give the same objects are one class, and then every
// combination of one value from each class of the three draws is run.
template <typename Op> Asked SweepRuleDraws(PlannedRuleDraws& random, Op op) {
    constexpr size_t DRAWS = 3;
    Asked all;
    std::array<std::vector<int32_t>, DRAWS> classes;
    for (size_t draw = 0; draw < DRAWS; ++draw) {
        std::set<Asked> seen;
        for (int32_t value = 0; value < PERCENT; ++value) {
            std::vector<int32_t> plan(draw + 1, 0);
            plan[draw] = value;
            random.Plan(plan);
            const Asked got = op();
            all.insert(got.begin(), got.end());
            if (seen.insert(got).second) classes[draw].push_back(value);
        }
    }
    for (const int32_t first : classes[0])
        for (const int32_t second : classes[1])
            for (const int32_t third : classes[2]) {
                random.Plan({first, second, third});
                const Asked got = op();
                all.insert(got.begin(), got.end());
            }
    return all;
}

template <typename Record> Record ProbeRecord(int32_t rank, const std::string& kind) {
    Record r;
    r.Name = r.NameEN = kind + " " + std::to_string(rank);
    r.Rank = rank;
    r.Rarity = Defs::RARITY::Common;
    return r;
}

// Catalogues with one common record of every rank; every relic is Special, so each relic draw turns into
// the equipment of its rank, as it does for an adventurer who owns every relic.
struct ProbeWorld {
    ItemData items;
    SkillData skills;
    EquipData equips;
    RelicData relics;
    EnemyData enemies;
    FixedRunDifficulty run{Defs::DIFFICULTY_TYPE::hard, 0};
    ManiacManager maniac{run};
    PlannedRuleDraws random;
    RandomFunc::RelicList owned;
    MemoryLog log;
    RandomFunc randomFunc{{items, skills, equips, relics}, random, maniac,
                          [this]() -> const RandomFunc::RelicList& { return owned; },
                          [] { return Defs::LANGUAGE::en; }, &log};
    EnemyManager enemyManager{enemies, random, maniac, &log};
    struct NoTurn final : ITurnNumberSource {
        int32_t GetTurnNum() const override { return 0; }
    } turns;
    EnemyContext enemyContext{Shipped().GetAttackData(), maniac, random, turns};
    DungeonCreater creater{{Shipped().GetDungeonData(), random, randomFunc, enemyManager, enemyContext}};

    ProbeWorld() {
        for (int32_t rank = 1; rank <= PROBE_RANK_TOP; ++rank) {
            auto item = ProbeRecord<ActivationParameter>(rank, "item");
            item.ID = rank;
            items.ItemParameterList.push_back(item);
            auto skill = ProbeRecord<SkillParameter>(rank, "skill");
            skill.ID = rank - 1;
            skills.SkillParameterList.push_back(skill);
            auto equip = ProbeRecord<EquipParameter>(rank, "equip");
            equip.ID = rank - 1;
            equips.EquipParameterList.push_back(equip);
            auto enemy = ProbeRecord<EnemyParameter>(rank, "enemy");
            enemy.ID = rank - 1;
            enemy.AttackPattern = {Defs::ATTACKS::Standard};
            enemy.AttackPatternFrequency = {1};
            enemy.AttackPatternCoolDown = {0};
            enemies.EnemyParameterList.push_back(enemy);
        }
        for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
            RelicParameter r;
            r.ID = static_cast<Defs::RELICS>(i);
            r.NameEN = std::string(Defs::ToString(r.ID));
            r.Rarity = Defs::RARITY::Special;
            relics.RelicParameterList.push_back(r);
        }
    }

    void HoldRogueRelic(bool held) {
        owned.clear();
        if (held) owned.push_back(std::make_shared<Relic>(relics.At(Defs::RELICS::rogue)));
    }
};

// The pool and rank a probe object was drawn from.
std::pair<Pool, int32_t> DrawnFrom(const PlayerObj& obj) {
    if (const auto* item = dynamic_cast<const Item*>(&obj)) return {Pool::item, item->GetParameter()->Rank};
    if (const auto* skill = dynamic_cast<const Skill*>(&obj)) return {Pool::skill, skill->GetSkillParameter()->Rank};
    if (const auto* equip = dynamic_cast<const Equip*>(&obj)) return {Pool::equip, equip->GetParameter()->Rank};
    ADD_FAILURE() << "a probe draw gave " << obj.GetName(Defs::LANGUAGE::en) << ", which has no rank";
    return {Pool::item, 0};
}

// What each probe operation asks for, swept once per operation and rank.
class ProbeSweeps {
public:
    // Items, skills and equipment of a list of objects.
    template <typename Op> const Asked& Objects(const std::string& key, Op op) {
        if (const auto it = cache.find(key); it != cache.end()) return it->second;
        const Asked drawn = SweepRuleDraws(world.random, [&] {
            Asked got;
            for (const auto& obj : op(world)) got.insert(DrawnFrom(*obj));
            return got;
        });
        return cache[key] = Checked(drawn, key);
    }
    // The rank of the enemy a monster room holds.
    const Asked& MonsterRoom(int32_t baseRank) {
        const std::string key = "monster room " + std::to_string(baseRank);
        if (const auto it = cache.find(key); it != cache.end()) return it->second;
        const Asked drawn = SweepRuleDraws(world.random, [&] {
            return Asked{{Pool::enemy, world.creater.CreateEventEnemy(baseRank)->GetEnemy()->GetRank()}};
        });
        return cache[key] = Checked(drawn, key);
    }
    ProbeWorld& World() { return world; }

private:
    Asked Checked(const Asked& drawn, const std::string& key) {
        EXPECT_THAT(world.log.Lines(), ::testing::IsEmpty()) << key << ": the probe catalogues lack a rank";
        world.log.Clear();
        return drawn;
    }

    ProbeWorld world;
    std::map<std::string, Asked> cache;
};

// Answers every draw with its lowest or with its highest value, so that each choice of an event goes
// down both ways of its chance.
class ExtremeDraws final : public IRandomSource {
public:
    explicit ExtremeDraws(bool highest) : high(highest) {}
    int32_t Range(int32_t a, int32_t b) override { return high && b > a ? b - 1 : a; }

private:
    bool high;
};

// One adventurer of a run kind and job with the real event pool around it, strong and rich enough that
// every choice can be pushed, its prizes and enemies recorded by what they were asked for.
struct EventRun {
    PlayerWorld pw;
    FixedLanguageSource language{Defs::LANGUAGE::en};
    StringGetter strings{testing_texts::ShippedTexts().StringGetterTable(), language};
    ExtremeDraws random;
    test::RecordingHandOver game;
    test::RecordingPrizes prizes{pw};
    test::RecordingEnemies enemies;
    StatusChangeData growthData = test::MakeGrowthCatalogue();
    RewardFunc rewardFunc{growthData, random,
                          [this]() -> const RewardFunc::RelicList& { return pw.player().GetCharacterRelics(); }};
    EnemyData enemyData = test::MakeEnemyCatalogue();
    DungeonData dungeonData = test::MakeDungeonCatalogue();
    test::FakeDungeon dungeon;
    test::RecordingInfo info;
    ClosedSlotButtonGate gate;
    ChoiceButtonGroups slotGroups{pw.playerManager, pw.objManager, gate, &pw.maniac};
    test::FakeEndingRoute ending;
    HeadlessEventWindow window;
    MemoryLog log;
    EventManager manager{{strings, random, game, pw.playerManager, pw.objManager, prizes, rewardFunc, enemies,
                          pw.maniac, pw.catalogues.items, pw.catalogues.relics, enemyData, dungeonData, dungeon, info,
                          slotGroups, ending, window, log}};

    EventRun(const RunKind& kind, Defs::JOB_TYPE job, bool highest) : random(highest) {
        pw.random.Push(0);  // the elemental curse a high maniac level starts with
        pw.StartRun(job, kind.difficulty, kind.maniacLV);
        window.Attach(manager);
        game.eventComponent = &manager;
        Player& player = pw.player();
        player.characterStatus.SetData(1000, 1000, 1000);
        player.ChangeMoney(100000);
        player.AddRelic(pw.NewRelic(Defs::RELICS::cursed_skull));
    }

    // Shows the event at the rank and pushes one of its buttons; a reserved follow-up is then shown
    // and each of its buttons pushed in turn.
    void PushChoice(const std::shared_ptr<IEvent>& ev, int32_t rank, int32_t button) {
        manager.ShowEvent(ev, rank);
        window.Push(button);
        if (!game.reserved) return;
        const auto reserved = game.reserved;
        game.reserved.reset();
        for (int32_t next = 0; next < static_cast<int32_t>(reserved->GetChoices().size()); ++next) {
            game.EnterRandomEvent(reserved);
            window.Push(next);
        }
    }
};

using EventMaker = std::function<std::shared_ptr<IEvent>(EventRun&)>;

// Finds what the dungeon asks for on one kind of run, and why it asks, from the shipped layout.
class DungeonAsks {
public:
    DungeonAsks(const RunKind& runKind, ProbeSweeps& probe) : kind(runKind), sweeps(probe) {
        const DungeonParameter& dungeon = Shipped().GetDungeonData().At(0);
        for (int32_t level = 0; level < kind.LevelsWalked(); ++level) WalkLevel(dungeon, level);
    }

    const std::map<std::pair<Pool, int32_t>, std::string>& All() const { return asks; }
    // How many prize and enemy draws the events asked for, over every event and choice.
    size_t EventDraws() const { return eventDraws; }

private:
    void Ask(const Asked& asked, const std::string& why) {
        for (const auto& [pool, rank] : asked) {
            const Pool drawn = pool == Pool::enemy && kind.IsNormal() ? Pool::normalEnemy : pool;
            asks.try_emplace({drawn, rank}, why);
        }
    }

    // The battle reward after a won fight against an enemy of this rank.
    void Reward(int32_t enemyRank, const std::string& why) {
        const std::string after = why + ", then the reward for a rank " + std::to_string(enemyRank) + " enemy";
        Ask(sweeps.Objects("reward " + std::to_string(enemyRank),
                           [=](ProbeWorld& w) { return w.randomFunc.GetRewardActivated(enemyRank); }),
            after);
    }

    void MonsterRoom(int32_t rank, const std::string& why) {
        const Asked& enemies = sweeps.MonsterRoom(rank);
        Ask(enemies, why + ", monster room");
        for (const auto& [pool, enemyRank] : enemies) Reward(enemyRank, why + ", monster room");
    }

    void Treasure(int32_t rank, const std::string& why) {
        for (const bool rogue : {false, true}) {
            sweeps.World().HoldRogueRelic(rogue);
            const std::string key = "treasure " + std::to_string(rank) + (rogue ? " rogue" : "");
            Ask(sweeps.Objects(key, [&](ProbeWorld& w) { return w.creater.CreateEventTreasure(rank)->GetRewards(); }),
                why + (rogue ? ", treasure with the rogue's relic" : ", treasure"));
        }
        sweeps.World().HoldRogueRelic(false);
    }

    void Shop(int32_t rank, const std::string& why) {
        Ask(sweeps.Objects("shop " + std::to_string(rank),
                           [&](ProbeWorld& w) { return w.creater.CreateEventShop(rank)->GetGoods(); }),
            why + ", shop");
    }

    // What an event's choices asked of the prize draws and the enemy draws, on every job and both ways of
    // every chance. Fights other than the run's final one are followed by the battle reward.
    void Event(const EventMaker& make, int32_t rank, bool finalRoom, const std::string& why) {
        for (const auto job : {Defs::JOB_TYPE::tourist, Defs::JOB_TYPE::rogue})
            for (const bool highest : {false, true}) {
                const size_t choices = [&] {
                    EventRun run(kind, job, highest);
                    const auto ev = make(run);
                    return ev->IsHappen(run.pw.player(), rank) ? ev->GetChoices().size() : 0;
                }();
                for (int32_t button = 0; button < static_cast<int32_t>(choices); ++button) {
                    EventRun run(kind, job, highest);
                    run.PushChoice(make(run), rank, button);
                    for (const auto& call : run.prizes.calls) Prize(call, why);
                    for (const auto& call : run.enemies.calls) Foe(call, finalRoom, why);
                    eventDraws += run.prizes.calls.size() + run.enemies.calls.size();
                }
            }
    }

    void Prize(const std::string& call, const std::string& why) {
        std::istringstream in(call);
        std::string draw;
        int32_t rank = 0, num = 0;
        in >> draw >> rank >> num;
        const std::string at = why + ", " + call;
        const std::string key = draw + " " + std::to_string(rank) + " " + std::to_string(num);
        if (draw == "good")
            Ask(sweeps.Objects(key, [=](ProbeWorld& w) { return w.randomFunc.GetRandomObjGood(rank, num); }), at);
        else if (draw == "great")
            Ask(sweeps.Objects(key, [=](ProbeWorld& w) { return w.randomFunc.GetRandomObjGreat(rank, num); }), at);
        else if (draw == "skills")
            Ask(sweeps.Objects(key, [=](ProbeWorld& w) { return w.randomFunc.GetRandomSkills(rank, num); }), at);
        else if (draw == "relic")
            Ask(sweeps.Objects(key,
                               [=](ProbeWorld& w) { return RandomFunc::ObjList{w.randomFunc.GetRandomRelic(rank)}; }),
                at);
        else if (draw != "curse")
            ADD_FAILURE() << "an event asked for a prize this sweep does not know: " << call;
    }

    // "random <rank> normal|other <base>" is drawn by rank; "<enemy> <base>" is a fixed record.
    void Foe(const std::string& call, bool finalRoom, const std::string& why) {
        std::istringstream in(call);
        std::string first;
        in >> first;
        int32_t rank = 0;
        if (first == "random") {
            std::string difficulty;
            in >> rank >> difficulty;
            EXPECT_EQ(difficulty == "normal", kind.IsNormal()) << call << ": the draw is told the run's difficulty";
            asks.try_emplace({difficulty == "normal" ? Pool::normalEnemy : Pool::enemy, rank}, why + ", " + call);
        } else {
            const auto enemy = Defs::FromString<Defs::ENEMYS>(first);
            if (!enemy) {
                ADD_FAILURE() << "an event asked for an enemy this sweep does not know: " << call;
                return;
            }
            rank = Shipped().GetEnemyData().At(*enemy).Rank;
        }
        if (!finalRoom) Reward(rank, why + ", " + call);
    }

    void WalkLevel(const DungeonParameter& dungeon, int32_t levelIndex) {
        const DungeonLevelParameter& level = dungeon.LevelParameters.at(static_cast<size_t>(levelIndex));
        const bool lastLevel = levelIndex == kind.LevelsWalked() - 1;
        const std::string where = kind.Name() + " run, level " + std::to_string(levelIndex);
        RoomRanges(level, where);
        Bosses(level, lastLevel, where);
        const int32_t clearRank =
            DungeonManager::LEVEL_CLEAR_RANK_BASE + DungeonManager::LEVEL_CLEAR_RANK_PER_LEVEL * levelIndex;
        if (lastLevel) {
            Event([&](EventRun& r) { return r.manager.CreateLastBossDefeatedHardEvent(r.pw.player(), clearRank); },
                  clearRank, true, where + ", victory");
            if (ManiacManager::IsActive(ManiacManager::Type::Damoul, kind.maniacLV) &&
                kind.difficulty == Defs::DIFFICULTY_TYPE::maniac)
                Event([](EventRun& r) {
                    return r.manager.CreateLastBossSecondFormEvent(r.pw.player(), DungeonManager::SECOND_FORM_RANK);
                }, DungeonManager::SECOND_FORM_RANK, true, where + ", second form");
        } else {
            Event([&](EventRun& r) { return r.manager.CreateBossDefeatedEvent(r.pw.player(), clearRank); }, clearRank,
                  false, where + ", fallen lord at rank " + std::to_string(clearRank));
        }
    }

    // Each position's rooms come from the first range that covers it; boss positions hold bosses only.
    void RoomRanges(const DungeonLevelParameter& level, const std::string& where) {
        std::set<size_t> used;
        for (int32_t position = 0; position <= level.RoomNum; ++position) {
            if (std::ranges::any_of(level.BossParameters, [&](const auto& b) { return b.Position == position; }))
                continue;
            for (size_t r = 0; r < level.RoomParameters.size(); ++r) {
                const auto& room = level.RoomParameters[r];
                if (room.StartPosition > position || position > room.EndPosition) continue;
                used.insert(r);
                break;
            }
        }
        for (const size_t index : used) {
            const auto& room = level.RoomParameters[index];
            const std::string why = where + ", positions " + std::to_string(room.StartPosition) + "-" +
                                    std::to_string(room.EndPosition) + " (rank " + std::to_string(room.Rank) + ")";
            if (room.FreqEventEnemy > 0) MonsterRoom(room.Rank, why);
            if (room.FreqEventTreasure > 0) Treasure(room.Rank, why);
            if (room.FreqEventShop > 0) Shop(room.Rank, why);
            if (room.FreqEventRandom > 0) {
                const int32_t rank = room.Rank;
                Event([&](EventRun& r) { return r.manager.CreateHealEvent(r.pw.player(), rank); }, rank, false,
                      why + ", rest");
                const size_t pool = EventRun(kind, Defs::JOB_TYPE::tourist, false).manager.GetEvents().size();
                for (size_t e = 0; e < pool; ++e)
                    Event([e](EventRun& r) { return r.manager.GetEvents()[e]; }, rank, false,
                          why + ", event #" + std::to_string(e));
            }
        }
    }

    // Every boss choice meets one candidate; only the run's final room goes without a reward.
    void Bosses(const DungeonLevelParameter& level, bool lastLevel, const std::string& where) {
        for (const auto& boss : level.BossParameters) {
            if (lastLevel && boss.Position == level.RoomNum) continue;
            for (int32_t bossID = 0; bossID < DungeonManager::BOSS_ID_COUNT; ++bossID) {
                const auto candidate = boss.EnemyCandidate.at(static_cast<size_t>(bossID) % boss.EnemyCandidate.size());
                const EnemyParameter& record = Shipped().GetEnemyData().At(candidate);
                Reward(record.Rank, where + ", boss " + record.NameEN + " at " + std::to_string(boss.Position));
            }
        }
    }

    RunKind kind;
    ProbeSweeps& sweeps;
    std::map<std::pair<Pool, int32_t>, std::string> asks;
    size_t eventDraws = 0;
};

// One draw from the shipped pool at the rank, with the value given for its weighted walk.
struct ShippedDraw {
    int32_t rank = 0;     // of the record drawn; 0 when the draw failed
    int32_t total = 0;    // the weight of the whole pool, the range the walk was drawn from
    std::vector<std::string> log;
};

ShippedDraw DrawShipped(Pool pool, int32_t rank, const RunKind& kind, int32_t walk) {
    const CatalogueStore& s = Shipped();
    FixedRunDifficulty run{kind.difficulty, kind.maniacLV};
    const ManiacManager maniac{run};
    ScriptedRandomSource random{walk};
    MemoryLog log;
    const RandomFunc::RelicList none;
    const RandomFunc randomFunc({s.GetItemData(), s.GetSkillData(), s.GetEquipData(), s.GetRelicData()}, random, maniac,
                                [&]() -> const RandomFunc::RelicList& { return none; },
                                [] { return Defs::LANGUAGE::en; }, &log);
    const EnemyManager enemyManager(s.GetEnemyData(), random, maniac, &log);
    ShippedDraw drawn;
    try {
        switch (pool) {
            case Pool::item: drawn.rank = randomFunc.GetRandomItem(rank)->GetParameter()->Rank; break;
            case Pool::skill: drawn.rank = randomFunc.GetRandomSkill(rank)->GetSkillParameter()->Rank; break;
            case Pool::equip: drawn.rank = randomFunc.GetRandomEquip(rank)->GetParameter()->Rank; break;
            case Pool::enemy:
            case Pool::normalEnemy:
                drawn.rank = enemyManager.GetRandomEnemy(rank, pool == Pool::normalEnemy).Rank;
                break;
        }
    } catch (const InputWrongException&) {
        drawn.log.push_back("no candidate down to rank 1");
    }
    EXPECT_EQ(random.History().size(), 1u) << "one draw for the weighted walk";
    if (!random.History().empty()) drawn.total = random.History().front().b;
    for (const auto& line : log.Lines()) drawn.log.push_back(line);
    return drawn;
}

class ShippedDrawRanksTest : public ::testing::TestWithParam<RunKind> {
protected:
    static ProbeSweeps& Sweeps() {
        static ProbeSweeps sweeps;
        return sweeps;
    }
};

// The first and the last value of each weighted walk both land on a record of the rank asked for, with no
// fallback line written.
TEST_P(ShippedDrawRanksTest, EveryDrawTheDungeonMakesFindsItsRank) {
    const RunKind kind = GetParam();
    const DungeonAsks asks(kind, Sweeps());
    ASSERT_FALSE(asks.All().empty());
    EXPECT_GT(asks.EventDraws(), 0u) << "the events were shown and their choices pushed";
    for (const auto& [asked, why] : asks.All()) {
        const auto& [pool, rank] = asked;
        SCOPED_TRACE(PoolName(pool) + " of rank " + std::to_string(rank) + ", asked by " + why);
        const ShippedDraw first = DrawShipped(pool, rank, kind, 0);
        EXPECT_EQ(first.rank, rank);
        EXPECT_THAT(first.log, ::testing::IsEmpty());
        if (first.rank != rank || first.total < 1) continue;
        const ShippedDraw last = DrawShipped(pool, rank, kind, first.total - 1);
        EXPECT_EQ(last.rank, rank);
        EXPECT_THAT(last.log, ::testing::IsEmpty());
    }
}

// The sweep itself reaches every rank a rule can give: a room of rank 3 meets enemies of ranks 1 to 4, a
// treasure there holds objects of ranks 2 to 4 and with the rogue's relic up to 5, a reward after a rank 3
// enemy is of rank 2 to 4, and a better treasure of rank 3 or 4.
TEST(ShippedDrawRanksSweepTest, TheSweepReachesEveryRankShiftOfTheRules) {
    ProbeSweeps sweeps;
    const auto every = [](std::initializer_list<Pool> pools, std::initializer_list<int32_t> ranks) {
        Asked asked;
        for (const Pool pool : pools)
            for (const int32_t rank : ranks) asked.insert({pool, rank});
        return asked;
    };
    EXPECT_EQ(sweeps.MonsterRoom(3), every({Pool::enemy}, {1, 2, 3, 4}));
    EXPECT_EQ(sweeps.MonsterRoom(1), every({Pool::enemy}, {1}));
    EXPECT_EQ(sweeps.Objects("treasure", [](ProbeWorld& w) { return w.creater.CreateEventTreasure(3)->GetRewards(); }),
              every({Pool::item, Pool::skill, Pool::equip}, {2, 3, 4}));
    sweeps.World().HoldRogueRelic(true);
    EXPECT_EQ(sweeps.Objects("rogue", [](ProbeWorld& w) { return w.creater.CreateEventTreasure(3)->GetRewards(); }),
              every({Pool::item, Pool::skill, Pool::equip}, {2, 3, 4, 5}));
    sweeps.World().HoldRogueRelic(false);
    EXPECT_EQ(sweeps.Objects("shop", [](ProbeWorld& w) { return w.creater.CreateEventShop(1)->GetGoods(); }),
              every({Pool::item, Pool::skill, Pool::equip}, {1, 2}));
    EXPECT_EQ(sweeps.Objects("reward", [](ProbeWorld& w) { return w.randomFunc.GetRewardActivated(3); }),
              every({Pool::item, Pool::skill}, {2, 3, 4}));
    EXPECT_EQ(sweeps.Objects("good", [](ProbeWorld& w) { return w.randomFunc.GetRandomObjGood(3, 1); }),
              every({Pool::item, Pool::skill, Pool::equip}, {3, 4}));
    EXPECT_EQ(sweeps.Objects("great", [](ProbeWorld& w) { return w.randomFunc.GetRandomObjGreat(3, 1); }),
              every({Pool::equip}, {3, 4}));
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, ShippedDrawRanksTest, ::testing::ValuesIn(EveryRunKind()),
                         [](const ::testing::TestParamInfo<RunKind>& param) {
                             std::string name = param.param.Name();
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace qb
