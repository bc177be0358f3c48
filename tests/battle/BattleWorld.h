/*
 * Assembles a complete battle for tests, with a headless presentation and recorders in place of
 * the game's listeners. BattleWorld owns the parts and wires them into a BattleManager and a
 * HeadlessBattle driver; the controller's reports end up in the recorders and the view's log,
 * which tests read afterwards. A test usually sets the player's values, equips skills made from
 * kept records, makes an enemy and starts the driver. Members refer to one another, so their order
 * of declaration is also the order in which they have to be built.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EnemyFixtures.h"
#include "battle/BattleManager.h"
#include "battle/Character.h"
#include "battle/HeadlessBattle.h"
#include "battle/HeadlessBattlePresentation.h"
#include "battle/ModalAnimeCounter.h"
#include "host/services/RandomSource.h"
#include "player/Relic.h"
#include "player/Skill.h"
#include "text/FixedLanguageSource.h"
#include "text/GameString.h"
#include "text/TextStore.h"

namespace qb::test {

// The adventurer of a battle test: a character that is the player, with four skill slots.
class TestPlayer final : public Character, public IBattlePlayerSource {
public:
    TestPlayer() {
        // Slots start with a default Skill, so a slot nobody has equipped still gives a pointer
        // that can be used.
        for (auto& slot : skills) slot = std::make_shared<Skill>();
    }
    bool IsPlayer() const override { return true; }
    Character& GetPlayer() override { return *this; }
    // The index in the list is the slot number. The pointers do not own the skills, so a list
    // taken before EquipSkill replaces a slot should not be kept.
    std::vector<Skill*> GetPlayerSkills() override {
        std::vector<Skill*> list;
        for (auto& slot : skills) list.push_back(slot.get());
        return list;
    }
    std::shared_ptr<Skill> skills[Defs::PLAYER_SKILL_MAX];
};

struct RecordingOutcome final : IBattleOutcomeListener {
    // Sharing ownership keeps a defeated enemy alive, so a test can still look at it after the
    // battle.
    std::vector<std::shared_ptr<Enemy>> rewards;
    int32_t defeatBoss = 0, gameOver = 0, secondForm = 0;
    void EnterRewardState(std::shared_ptr<Enemy> enemy) override { rewards.push_back(std::move(enemy)); }
    void DefeatBoss() override { ++defeatBoss; }
    void OnGameOver() override { ++gameOver; }
    void SetLastBossSecondForm() override { ++secondForm; }
};

struct FakeDungeon final : IDungeonClearQuery {
    bool cleared = false;
    bool isGameClearedOnEvent() const override { return cleared; }
};

struct RecordingTrophies final : IBattleAchievements {
    std::vector<std::pair<Achievements, int32_t>> reports;
    std::vector<Achievements> resets;
    void ProceedAchievement(Achievements id, int32_t val) override { reports.emplace_back(id, val); }
    void ResetClearTimesInternal(Achievements id) override { resets.push_back(id); }
};

struct CountingTips final : IBattleTipsChecker {
    int32_t battles = 0;
    void TipsCheckBattle() override { ++battles; }
};

inline const TextStore& ShippedTexts() {
    // The store is built on first use and then shared by later callers, so the texts are not
    // loaded again for each world. QB_DATA_DIR has to be defined by the build.
    static const TextStore store(QB_DATA_DIR);
    return store;
}

// One battle's world: the catalogues the enemies need, the run, the player, the controller, the
// headless presentation and the recorders of everything reported. The random source is a seeded one
// by default; tests that decide odds script theirs.
struct BattleWorld {
    explicit BattleWorld(IRandomSource* randomSource = nullptr) : random(randomSource ? *randomSource : seeded) {
        // The battle takes the presentation at construction, so the link back can be made only
        // here, once both exist.
        presentation.AttachController(battle);
    }

    RandomSource seeded{20240601};
    // With a source passed in, this refers to the caller's object, which has to outlive the world;
    // otherwise it refers to seeded, whose fixed seed makes runs repeatable.
    IRandomSource& random;
    AttackData attacks = MakeAttackData();
    RelicData relics = [] {
        RelicData data;
        // One record is made per relic, with the ID equal to its index and a name taken from that
        // ID, so GiveRelic can look up any of them.
        for (int32_t i = 0; i < Defs::RELICS_COUNT; ++i) {
            RelicParameter p;
            p.ID = static_cast<Defs::RELICS>(i);
            p.NameEN = std::string(Defs::ToString(p.ID));
            data.RelicParameterList.push_back(p);
        }
        return data;
    }();
    FixedRunDifficulty run{Defs::DIFFICULTY_TYPE::hard, 0};
    ManiacManager maniac{run};
    FixedLanguageSource language{Defs::LANGUAGE::en};
    GameString texts{ShippedTexts().GameStringTable(), language};
    TestPlayer player;
    ModalAnimeCounter modal;
    HeadlessBattlePresentation presentation{modal};
    RecordingOutcome outcome;
    FakeDungeon dungeon;
    RecordingStatistics statistics;
    RecordingTrophies trophies;
    CountingTips tips;
    BattleManager battle{BattleManager::Collaborators{player, presentation, outcome, dungeon, random, maniac, language,
                                                      texts, &statistics, &trophies, &tips}};
    HeadlessBattle driver{battle, presentation, modal, player};
    // Held by pointer so that the references returned by GiveSkill stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<SkillParameter>> skillRecords;

    // The ID is used as the index, so the list has to be in ID order. The reference lets a test
    // alter the attack in this world's own catalogue.
    AttackParameter& Attack(Defs::ATTACKS id) { return attacks.AttackParameterList[static_cast<size_t>(id)]; }
    void SetPlayer(int32_t hp, int32_t atk, int32_t def) { player.characterStatus.SetData(hp, atk, def); }
    void GiveRelic(Defs::RELICS id) { player.AddRelic(std::make_shared<Relic>(relics.At(id))); }
    // A skill in the slot, made from a record the world keeps.
    SkillParameter& GiveSkill(int32_t slot, int32_t power, int32_t timesOfUse = 5) {
        // This only makes the record, numbered and named after the slot, for example "skill2" for
        // 2. The slot itself is filled by EquipSkill.
        auto record = std::make_unique<SkillParameter>();
        record->ID = slot;
        record->NameEN = "skill" + std::to_string(slot);
        record->Power = power;
        record->TimesOfUse = timesOfUse;
        record->Motion = Defs::BATTLE_MOTION::fire;
        skillRecords.push_back(std::move(record));
        return *skillRecords.back();
    }
    // Puts the skill records into the slots once they are filled in.
    void EquipSkill(int32_t slot, const SkillParameter& record) {
        player.skills[slot] = std::make_shared<Skill>(record, maniac);
    }

    // The world keeps the record: an enemy refers to it for its whole life.
    std::shared_ptr<Enemy> MakeEnemy(EnemyParameter record, int32_t baseRank = 1) {
        // A deque keeps references to its elements valid when more are added at the end, so
        // enemies made earlier still refer to their own records. A vector could move them.
        enemyRecords.push_back(std::move(record));
        return std::make_shared<Enemy>(enemyRecords.back(), baseRank,
                                       EnemyContext{attacks, maniac, random, battle, &statistics});
    }
    std::deque<EnemyParameter> enemyRecords;
    const std::vector<std::string>& Log() const { return presentation.GetView().GetLog(); }
    bool Logged(const std::string& line) const {
        return std::find(Log().begin(), Log().end(), line) != Log().end();
    }
    // Only the ID is compared; a test that cares about the reported value has to look into
    // trophies.reports.
    bool Reported(IBattleAchievements::Achievements id) const {
        for (const auto& [reported, value] : trophies.reports)
            if (reported == id) return true;
        return false;
    }
};

}  // namespace qb::test
