/*
 * Builds a complete run for the player tests in memory, with recorders in place of the statistics
 * and achievement receivers. PlayerWorld owns small catalogues, the recorders, the preferences and
 * a scripted random source, and wires the managers over them. StartRun feeds the chosen job and
 * difficulty through the preferences, and the New functions make objects from the world's own
 * catalogues. Those objects refer to the world's data, so they should not be used after the world
 * is gone.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/RandomFunc.h"
#include "flow/IAchievementComponent.h"
#include "host/null/ScriptedRandomSource.h"
#include "host/null/MemoryPreferenceStore.h"
#include "persistence/FixedRunDifficulty.h"
#include "persistence/IRunSetupStatisticsSink.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ManiacManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "rules/Catalogues.h"

namespace qb::test {

// Everything the run statistics are told, in order.
struct RecordingStatistics final : IRunStatisticsSink, IRunSetupStatisticsSink {
    // Each call becomes one line of text, the name followed by its arguments separated by spaces,
    // so a test can compare both order and amounts.
    std::vector<std::string> calls;
    int32_t goldUsed = 0, goldEarned = 0, damageTaken = 0;
    void EnemyDefeated() override { calls.push_back("EnemyDefeated"); }
    void DamageDealed(int32_t v) override { calls.push_back("DamageDealed " + std::to_string(v)); }
    void DamageTaken(int32_t v) override {
        calls.push_back("DamageTaken " + std::to_string(v));
        // A negative amount is still recorded as a call but left out of the total: 5 followed by
        // -3 gives two calls and a total of 5. The gold totals below add whatever they are given.
        if (v >= 0) damageTaken += v;
    }
    void BattleTurnPassed() override { calls.push_back("BattleTurnPassed"); }
    void DamageBlocked(int32_t v) override { calls.push_back("DamageBlocked " + std::to_string(v)); }
    void GoldEarned(int32_t v) override {
        calls.push_back("GoldEarned " + std::to_string(v));
        goldEarned += v;
    }
    void GoldUsed(int32_t v) override {
        calls.push_back("GoldUsed " + std::to_string(v));
        goldUsed += v;
    }
    void ClearAllData() override { calls.push_back("ClearAllData"); }
    void SetDifficulty(Defs::DIFFICULTY_TYPE d, int32_t level) override {
        calls.push_back("SetDifficulty " + std::string(Defs::ToString(d)) + " " + std::to_string(level));
    }
    void SetJob(Defs::JOB_TYPE job) override { calls.push_back("SetJob " + std::string(Defs::ToString(job))); }
};

// Keeps every reported achievement with its value in order of arrival. CountUpStable is accepted
// but leaves no trace, so tests cannot observe it here.
struct RecordingTrophies final : IAchievementComponent {
    std::vector<std::pair<Achievements, int32_t>> reports;
    void ProceedAchievement(Achievements id, int32_t val) override { reports.emplace_back(id, val); }
    void CountUpStable() override {}
};

// Small catalogues built in code: every relic at its identifier, a few items, skills and equipment.
struct SmallCatalogues {
    EquipData equips;
    ItemData items;
    SkillData skills;
    RelicData relics;
    SmallCatalogues() {
        // Each pass adds one equip, one item and one skill. Prices rise with the position, 10 to
        // 40 for equipment and 5 to 20 for items, so a price identifies its record.
        for (int32_t i = 0; i < 4; ++i) {
            EquipParameter e;
            e.ID = i;
            e.Price = 10 * (i + 1);
            equips.EquipParameterList.push_back(e);
            ActivationParameter a;
            // Item identifiers start at one while equips and skills start at zero, which is the
            // numbering the lookups of each catalogue expect.
            a.ID = i + 1;
            a.Price = 5 * (i + 1);
            items.ItemParameterList.push_back(a);
            SkillParameter s;
            s.ID = i;
            s.TimesOfUse = 3;
            skills.SkillParameterList.push_back(s);
        }
        // Relics are added in enum order without gaps, so that the numeric value of a relic is
        // also its position in the list.
        for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
            RelicParameter r;
            r.ID = static_cast<Defs::RELICS>(i);
            r.Price = 40;
            relics.RelicParameterList.push_back(r);
        }
    }
    Player::Catalogues ForPlayer() const { return {equips, items, skills, relics}; }
};

// One run's worth of managers over the small catalogues, with scripted draws.
struct PlayerWorld {
    // Members are constructed in the order written here and the later ones take references to the
    // earlier, so catalogues, statistics and random must stay above the managers that use them.
    SmallCatalogues catalogues;
    RecordingStatistics statistics;
    RecordingTrophies trophies;
    MemoryPreferenceStore preferences;
    ScriptedRandomSource random;
    PlayerManager playerManager{statistics};
    // Takes its difficulty from the player manager and not from a fixed run, so the active rules
    // change when another player is held.
    ManiacManager maniac{playerManager};
    // The relics are fetched through the manager at every call, because a load may replace the
    // player. The written return type keeps the lambda from returning a copy of the list.
    // Capturing this ties the world to its address, so it must not be copied or moved.
    RandomFunc randomFunc{{catalogues.items, catalogues.skills, catalogues.equips, catalogues.relics}, random, maniac,
                          [this]() -> const RandomFunc::RelicList& { return playerManager.GetPlayer().GetCharacterRelics(); },
                          [] { return Defs::LANGUAGE::jp; }};
    PlayerObjManager objManager{playerManager, trophies};

    Player& player() { return playerManager.GetPlayer(); }
    Player::NewRunContext Context() {
        return {preferences, catalogues.relics, catalogues.items, objManager, randomFunc, statistics};
    }
    // The settings travel through the preferences, so all three have to be written before
    // StartNewRun receives the context.
    void StartRun(Defs::JOB_TYPE job, Defs::DIFFICULTY_TYPE difficulty = Defs::DIFFICULTY_TYPE::hard, int32_t level = 0) {
        preferences.SetInt(Player::KEY_SETTING_JOB, static_cast<int32_t>(job));
        preferences.SetInt(Player::KEY_SETTING_DIFFICULTY, static_cast<int32_t>(difficulty));
        preferences.SetInt(Player::KEY_SETTING_MANIAC_LEVEL, level);
        playerManager.StartNewRun(Context());
    }
    std::shared_ptr<Skill> NewSkill(int32_t id) { return std::make_shared<Skill>(catalogues.skills.At(id), maniac); }
    // Counts from one: NewItem(1) is the first item with price 5, whereas NewEquip(1) is the
    // second equip with price 20.
    std::shared_ptr<Item> NewItem(int32_t id) { return std::make_shared<Item>(catalogues.items.ById(id)); }
    std::shared_ptr<Equip> NewEquip(int32_t id) { return std::make_shared<Equip>(catalogues.equips.At(id)); }
    std::shared_ptr<Relic> NewRelic(Defs::RELICS id) { return std::make_shared<Relic>(catalogues.relics.At(id)); }
};

}  // namespace qb::test
