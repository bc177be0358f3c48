/*
 * Assembles a run's economy for tests: player, catalogues, draws, rewards and shop, with recording
 * or silent implementations at the edges. A test queues draws in random, starts a reward or a shop
 * visit, acts through the windows and button groups, then reads the player or the recorders.
 * Members are built in declaration order and later ones are handed earlier ones, so moving a
 * member can break construction. Links that point backwards are set at the end of the constructor,
 * once both sides exist.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/ITurnNumberSource.h"
#include "economy/ChoiceButtonGroups.h"
#include "economy/HeadlessRewardChoiceUI.h"
#include "economy/HeadlessShopWindow.h"
#include "economy/HeadlessTouchScreenUI.h"
#include "economy/IRewardCues.h"
#include "economy/ISlotButtonGate.h"
#include "economy/RandomFunc.h"
#include "economy/RewardFunc.h"
#include "economy/RewardManager.h"
#include "economy/ShopManager.h"
#include "flow/IAchievementComponent.h"
#include "flow/IMoveStateEntry.h"
#include "host/null/ScriptedRandomSource.h"
#include "persistence/FixedRunDifficulty.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ManiacManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"
#include "rules/Catalogues.h"
#include "text/FixedLanguageSource.h"
#include "text/GameString.h"
#include "text/TextStore.h"

// Kept to the translation units of these tests: other fixtures define helpers of the same names.
namespace qb::test { namespace {

struct GoldStatistics final : IRunStatisticsSink {
    std::vector<int32_t> earned, used;
    void EnemyDefeated() override {}
    void DamageDealed(int32_t) override {}
    void DamageTaken(int32_t) override {}
    void BattleTurnPassed() override {}
    void DamageBlocked(int32_t) override {}
    void GoldEarned(int32_t v) override { earned.push_back(v); }
    void GoldUsed(int32_t v) override { used.push_back(v); }
};

struct QuietTrophies final : IAchievementComponent {
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
};

struct NoTurns final : ITurnNumberSource {
    int32_t GetTurnNum() const override { return 0; }
};

// Shared by the reward manager and the shop, so the count is the sum of both.
struct CountingMoves final : IMoveStateEntry {
    int32_t count = 0;
    void EnterMoveState() override { ++count; }
};

// The three cues go into one list, which lets a test check their order as well.
struct RecordingCues final : IRewardCues {
    std::vector<std::string> calls;
    void TipsCheckReward() override { calls.push_back("TipsCheckReward"); }
    void TipsCheckRelic() override { calls.push_back("TipsCheckRelic"); }
    void PlayFanfare() override { calls.push_back("PlayFanfare"); }
};

// The phase answers for the slot buttons: items and skills refused unless a test allows them.
struct SettableGate final : ISlotButtonGate {
    // The slot number is ignored: one flag answers for the whole kind.
    bool items = false, skills = false;
    bool isAllowItemButton(int32_t) const override { return items; }
    bool isAllowSkillButton(int32_t) const override { return skills; }
};

// A new adventurer (100 gold, empty slots) with the reward flow and the shop over small catalogues:
// four records of each kind (prices 10, 20, 30, 40 for equipment, 5, 10, 15, 20 for items,
// 31, 32, 33, 34 for skills), every relic at 50, and growth tables of ranks 1 to 5. The headless
// window, overlay and slot groups stand in for the screens.
struct EconomyWorld {
    GoldStatistics statistics;
    QuietTrophies trophies;
    PlayerManager playerManager{statistics};
    FixedRunDifficulty run{Defs::DIFFICULTY_TYPE::hard, 0};  // the maniac modifiers follow this run
    ManiacManager maniac{run};
    PlayerObjManager objManager{playerManager, trophies};
    ItemData items;
    SkillData skills;
    EquipData equips;
    RelicData relics;
    StatusChangeData growth;
    AttackData attacks;
    // Both randomFunc and rewardFunc draw from this one source, so queued values must stand in the
    // order in which the two take them.
    ScriptedRandomSource random;
    // Separate, so that building an enemy takes nothing from the draws queued for a reward.
    ScriptedRandomSource enemyRandom;
    NoTurns turns;
    // The relics are passed as a function rather than a list, so they can be looked up at the time
    // of a draw and include what the player gained during the test.
    RandomFunc randomFunc{{items, skills, equips, relics}, random, maniac,
                          [this]() -> const RandomFunc::RelicList& { return player().GetCharacterRelics(); },
                          [] { return Defs::LANGUAGE::en; }};
    RewardFunc rewardFunc{growth, random,
                          [this]() -> const RewardFunc::RelicList& { return player().GetCharacterRelics(); }};
    TextStore textStore{QB_DATA_DIR};
    FixedLanguageSource language{Defs::LANGUAGE::en};
    GameString texts{textStore.GameStringTable(), language};
    HeadlessTouchScreenUI overlay;
    HeadlessRewardChoiceUI rewardUI{overlay};
    HeadlessShopWindow shopWindow{overlay};
    SettableGate gate;
    // Built before the reward manager and the shop, which take it; its own links to them are
    // filled in by the constructor.
    ChoiceButtonGroups buttons{playerManager, objManager, gate, &maniac};
    CountingMoves moves;
    RecordingCues cues;
    RewardManager rewards{{playerManager, objManager, randomFunc, rewardFunc, rewardUI, overlay, buttons, moves, texts,
                           &cues}};
    ShopManager shop{{playerManager, objManager, maniac, shopWindow, overlay, buttons, texts}, moves};

    EconomyWorld() {
        for (int32_t i = 0; i < 4; ++i) {
            EquipParameter e;
            e.ID = i;
            e.NameEN = "equip" + std::to_string(i);
            e.Price = 10 * (i + 1);
            equips.EquipParameterList.push_back(e);
            ActivationParameter a;
            // Item IDs start at 1 while equipment and skills start at 0: position 0 holds item 1,
            // priced 5. NewItem therefore looks up by ID, not by position.
            a.ID = i + 1;
            a.NameEN = "item" + std::to_string(i + 1);
            a.Price = 5 * (i + 1);
            items.ItemParameterList.push_back(a);
            SkillParameter s;
            s.ID = i;
            s.NameEN = "skill" + std::to_string(i);
            s.TimesOfUse = 3;
            s.Price = 31 + i;
            skills.SkillParameterList.push_back(s);
        }
        for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
            RelicParameter r;
            r.ID = static_cast<Defs::RELICS>(i);
            r.NameEN = std::string(Defs::ToString(r.ID));
            r.Price = 50;
            relics.RelicParameterList.push_back(r);
        }
        // Six different numbers, so a swapped pair of fields changes the sums a test expects.
        StatusChangeParameter g;
        g.HPBaseValue = 10;
        g.ATKBaseValue = 3;
        g.DEFBaseValue = 2;
        g.HPAdditionalValue = 5;
        g.ATKAdditionalValue = 7;
        g.DEFAdditionalValue = 11;
        // Five equal rows, so a difference between ranks in a result does not come from this
        // table.
        growth.StatusChangeParameterList.assign(5, g);
        for (int32_t i = 0; i < Defs::ATTACKS_COUNT; ++i) {
            AttackParameter a;
            a.ID = i;
            attacks.AttackParameterList.push_back(a);
        }
        // The two sides need each other: the manager took the window in its constructor, so the
        // window learns of the manager only now.
        rewardUI.Attach(rewards);
        shopWindow.Attach(shop.GetShopUI());
        buttons.GetLinks().rewardManager = &rewards;
        buttons.GetLinks().shopUI = &shop.GetShopUI();
    }

    Player& player() { return playerManager.GetPlayer(); }
    ShopUI& shopUI() { return shop.GetShopUI(); }
    ChoiceButtonGroups::Group& group(IChoiceButton::ButtonType type) { return buttons.GetChoiceButton(type); }

    // A new object on each call, so two items of the same ID can fill two slots.
    std::shared_ptr<Item> NewItem(int32_t id) { return std::make_shared<Item>(items.ById(id)); }
    std::shared_ptr<Skill> NewSkill(int32_t id) { return std::make_shared<Skill>(skills.At(id), maniac); }
    std::shared_ptr<Equip> NewEquip(int32_t id) { return std::make_shared<Equip>(equips.At(id)); }
    std::shared_ptr<Relic> NewRelic(Defs::RELICS id) { return std::make_shared<Relic>(relics.At(id)); }
    // The second StatusData value is fixed at 0; the three arguments alone describe the growth.
    std::shared_ptr<StatusChange> NewGrowth(int32_t hpMax, int32_t atk, int32_t def) {
        return std::make_shared<StatusChange>(StatusData(hpMax, 0, atk, def), 0, Defs::RARITY::Common);
    }

    // An enemy of this rank, rarity and bias, placed in a room of baseRank; the only item and skill
    // records of its rank decide the item-or-skill reward.
    std::shared_ptr<Enemy> MakeEnemy(int32_t rank, Defs::RARITY rarity, Defs::ENEMY_STATUS_CHANGE_TYPE bias, int32_t baseRank) {
        // The record sits behind a unique_ptr, so its address holds when the vector grows and
        // enemies made earlier are not disturbed. The world owns it and must outlive them.
        enemyRecords.push_back(std::make_unique<EnemyParameter>());
        EnemyParameter& p = *enemyRecords.back();
        p.HP = 10;
        p.Atk = 5;
        p.Def = 1;
        p.Rank = rank;
        p.Rarity = rarity;
        p.StatusChangeType = bias;
        p.AttackPattern = {Defs::ATTACKS::Standard};
        p.AttackPatternFrequency = {1};
        p.AttackPatternCoolDown = {0};
        // One draw is queued per enemy, in the enemies' own source and before the constructor can
        // ask for it.
        enemyRandom.Push(0);
        return std::make_shared<Enemy>(p, baseRank, EnemyContext{attacks, maniac, enemyRandom, turns, nullptr});
    }
    std::vector<std::unique_ptr<EnemyParameter>> enemyRecords;
};

}}  // namespace qb::test
