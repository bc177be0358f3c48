#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/IActivationBattle.h"
#include "battle/ITurnNumberSource.h"
#include "battle/ItemActivationManager.h"
#include "battle/SkillActivationManager.h"
#include "flow/IAchievementComponent.h"
#include "host/null/MemoryLog.h"
#include "host/null/ScriptedRandomSource.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ManiacManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "rules/Catalogues.h"

// Kept to this file's translation units: other battle fixtures define test helpers of the same names.
namespace qb::test { namespace {

struct QuietStatistics final : IRunStatisticsSink {
    void EnemyDefeated() override {}
    void DamageDealed(int32_t) override {}
    void DamageTaken(int32_t) override {}
    void BattleTurnPassed() override {}
    void DamageBlocked(int32_t) override {}
    void GoldEarned(int32_t) override {}
    void GoldUsed(int32_t) override {}
};

struct QuietTrophies final : IAchievementComponent {
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
};

struct NoTurns final : ITurnNumberSource {
    int32_t GetTurnNum() const override { return 0; }
};

// The battle controller as the items see it: what it was asked, in order.
struct RecordingBattle final : IActivationBattle {
    std::shared_ptr<Enemy> enemy;
    std::vector<std::string> calls;
    const std::shared_ptr<Enemy>& GetEnemy() const override { return enemy; }
    void CallItemAnime(Defs::BATTLE_MOTION motion, bool isRegisted) override {
        calls.push_back("CallItemAnime " + std::string(Defs::ToString(motion)) + (isRegisted ? " resisted" : ""));
    }
    void RefleshData() override { calls.push_back("RefleshData"); }
    void UpdateTurn(int32_t key) override { calls.push_back("UpdateTurn " + std::to_string(key)); }
};

// A player of 20 HP, ATK 5, DEF 1 and, when a battle is running, an enemy of 50 HP, ATK 50, DEF 5.
// The items' draws come from `random`, the enemy's own choices from `enemyRandom`.
struct ActivationWorld {
    QuietStatistics statistics;
    QuietTrophies trophies;
    PlayerManager playerManager{statistics};
    ManiacManager maniac{playerManager};
    PlayerObjManager objManager{playerManager, trophies};
    ScriptedRandomSource random;
    ScriptedRandomSource enemyRandom;
    NoTurns turns;
    MemoryLog log;
    RecordingBattle battle;
    AttackData attacks;
    EnemyParameter enemyRecord;
    ItemData items;
    SkillData skills;
    ItemActivationManager itemManager{{playerManager, battle, random, objManager, items, maniac, &log}};
    SkillActivationManager skillManager{playerManager, battle, skills};

    ActivationWorld() {
        for (int32_t i = 0; i < Defs::ATTACKS_COUNT; ++i) {
            AttackParameter a;
            a.ID = i;
            a.Power = 100;
            attacks.AttackParameterList.push_back(a);
        }
        attacks.AttackParameterList[static_cast<size_t>(Defs::ATTACKS::Standard)].EnableOnSilence = false;
        attacks.AttackParameterList[static_cast<size_t>(Defs::ATTACKS::Heal)].EnableOnSilence = true;
        enemyRecord.HP = 50;
        enemyRecord.Atk = 50;
        enemyRecord.Def = 5;
        enemyRecord.AttackPattern = {Defs::ATTACKS::Standard, Defs::ATTACKS::Heal};
        enemyRecord.AttackPatternFrequency = {1, 1};
        enemyRecord.AttackPatternCoolDown = {0, 0};
        for (int32_t i = 0; i < 4; ++i) {
            SkillParameter s;
            s.ID = i;
            s.TimesOfUse = 3 + 7 * i;
            skills.SkillParameterList.push_back(s);
        }
    }

    Player& player() { return playerManager.GetPlayer(); }
    Enemy& enemy() { return *battle.enemy; }

    // Starts a battle: the enemy's first choice of attack is the Standard slot.
    Enemy& StartBattle() {
        enemyRandom.Push(0);
        battle.enemy = std::make_shared<Enemy>(enemyRecord, 1, EnemyContext{attacks, maniac, enemyRandom, turns, nullptr});
        return *battle.enemy;
    }

    // A new item record with this code and parameters; its identifier is its position + 1.
    std::shared_ptr<Item> GiveItem(int32_t effectType, int32_t p1 = 0, int32_t p2 = 0, int32_t accuracy = 100,
                                   std::vector<Defs::ELEMENTS> elements = {}, int32_t id = 0) {
        ActivationParameter a;
        a.EffectType = effectType;
        a.EffectValue1 = p1;
        a.EffectValue2 = p2;
        a.Accuracy = accuracy;
        a.Element = std::move(elements);
        a.ID = id;
        itemRecords.push_back(std::make_unique<ActivationParameter>(a));
        auto item = std::make_shared<Item>(*itemRecords.back());
        objManager.Add(item);
        return item;
    }
    std::shared_ptr<Skill> GiveSkill(int32_t id) {
        auto skill = std::make_shared<Skill>(skills.At(id), maniac);
        objManager.Add(skill);
        return skill;
    }

    // Items of a test are kept here, so each keeps its record for the whole test.
    std::vector<std::unique_ptr<ActivationParameter>> itemRecords;
};

inline bool HasEffect(const Character& c, Defs::EFFECTS type, int32_t value, int32_t time) {
    for (const Effect& e : c.GetEffects())
        if (e.effecttype == type && e.effectvalue == value && e.GetEffectTime() == time) return true;
    return false;
}

}}  // namespace qb::test
