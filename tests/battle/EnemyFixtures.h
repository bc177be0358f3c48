#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "battle/Enemy.h"
#include "battle/ITurnNumberSource.h"
#include "host/null/ScriptedRandomSource.h"
#include "persistence/FixedRunDifficulty.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ManiacManager.h"
#include "rules/Catalogues.h"

namespace qb::test {

struct FixedTurn final : ITurnNumberSource {
    int32_t turn = 0;
    int32_t GetTurnNum() const override { return turn; }
};

// Records what the rules count; healing (negative damage) is kept too, so a test can see it was passed.
struct RecordingStatistics final : IRunStatisticsSink {
    int32_t enemyDefeated = 0, battleTurns = 0;
    std::vector<int32_t> dealt, taken, blocked, earned, used;
    void EnemyDefeated() override { ++enemyDefeated; }
    void DamageDealed(int32_t v) override { dealt.push_back(v); }
    void DamageTaken(int32_t v) override { taken.push_back(v); }
    void BattleTurnPassed() override { ++battleTurns; }
    void DamageBlocked(int32_t v) override { blocked.push_back(v); }
    void GoldEarned(int32_t v) override { earned.push_back(v); }
    void GoldUsed(int32_t v) override { used.push_back(v); }
};

// Every attack position, each a plain slash of power 100 named after its member; tests change the few
// they use.
inline AttackData MakeAttackData() {
    AttackData data;
    for (int32_t i = 0; i < Defs::ATTACKS_COUNT; ++i) {
        AttackParameter a;
        a.ID = i;
        a.NameEN = std::string(Defs::ToString(static_cast<Defs::ATTACKS>(i)));
        a.Name = a.NameEN + "-jp";
        a.Power = 100;
        a.Motion = Defs::BATTLE_MOTION::slash;
        data.AttackParameterList.push_back(a);
    }
    return data;
}

struct Slot {
    Defs::ATTACKS attack;
    int32_t frequency;
    int32_t coolDown;
};

inline EnemyParameter MakeEnemyRecord(int32_t id, int32_t hp, int32_t atk, int32_t def, std::vector<Slot> slots) {
    EnemyParameter p;
    p.ID = id;
    p.NameEN = std::string(Defs::ToString(static_cast<Defs::ENEMYS>(id)));
    p.Name = p.NameEN + "-jp";
    p.HP = hp;
    p.Atk = atk;
    p.Def = def;
    for (const Slot& s : slots) {
        p.AttackPattern.push_back(s.attack);
        p.AttackPatternFrequency.push_back(s.frequency);
        p.AttackPatternCoolDown.push_back(s.coolDown);
    }
    return p;
}

// The run an enemy lives in: difficulty, modifiers, scripted draws, turn number and statistics.
struct EnemyWorld {
    AttackData attacks = MakeAttackData();
    FixedRunDifficulty run{Defs::DIFFICULTY_TYPE::hard, 0};
    ManiacManager maniac{run};
    ScriptedRandomSource random;
    FixedTurn turns;
    RecordingStatistics statistics;

    // Enemy records live in the catalogue, and an enemy keeps a reference to its own: the world keeps
    // the records its tests make.
    std::deque<EnemyParameter> records;

    EnemyContext Context() { return EnemyContext{attacks, maniac, random, turns, &statistics}; }
    const EnemyParameter& Keep(EnemyParameter record) {
        records.push_back(std::move(record));
        return records.back();
    }
    AttackParameter& Attack(Defs::ATTACKS id) { return attacks.AttackParameterList[static_cast<size_t>(id)]; }
};

}  // namespace qb::test
