/*
 * These tests run item and skill use against a real battle controller, with a headless
 * presentation in place of a screen. An item goes from Give into the player's inventory, then
 * through Use to the item manager, whose effects reach the battle over the activation link; Use
 * then drains the queued presentation. Results are read from the enemy, the player, the recorded
 * outcome and the turn statistics. Start must run before any step that needs an enemy, while the
 * walking test leaves it out on purpose.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "EnemyFixtures.h"
#include "battle/BattleActivationLink.h"
#include "battle/BattlePlayerSource.h"
#include "battle/ItemActivationManager.h"
#include "battle/SkillActivationManager.h"
#include "flow/IAchievementComponent.h"
#include "host/services/RandomSource.h"
#include "player/PlayerManager.h"
#include "player/PlayerObjManager.h"

namespace qb::test {
namespace {

// The object manager needs an achievement component to be built, so this one takes the calls and
// does nothing with them.
struct NoTrophies final : IAchievementComponent {
    void ProceedAchievement(Achievements, int32_t) override {}
    void CountUpStable() override {}
};

// A real battle controller with its headless presentation, and the item and skill use on top of it.
// The enemy has 30 HP, ATK 4 and DEF 2; every hit lands (no dodge, no darkness).
struct ItemBattle {
    // Members are initialised in the order they are declared, and most take references to earlier
    // ones, so moving a line up can hand out an object that isn't built yet. The fixed seed makes
    // every run draw the same numbers.
    RandomSource random{7};
    AttackData attacks = MakeAttackData();
    FixedLanguageSource language{Defs::LANGUAGE::en};
    GameString texts{ShippedTexts().GameStringTable(), language};
    RecordingStatistics statistics;
    NoTrophies trophies;
    PlayerManager playerManager{statistics};
    ManiacManager maniac{playerManager};
    PlayerObjManager objManager{playerManager, trophies};
    BattlePlayerSource source{playerManager};
    ModalAnimeCounter modal;
    HeadlessBattlePresentation presentation{modal};
    RecordingOutcome outcome;
    FakeDungeon dungeon;
    BattleManager battle{BattleManager::Collaborators{source, presentation, outcome, dungeon, random, maniac, language,
                                                      texts, &statistics, nullptr, nullptr}};
    HeadlessBattle driver{battle, presentation, modal, source};
    BattleActivationLink link{battle};
    ItemData items;
    SkillData skills;
    ItemActivationManager itemManager{{playerManager, link, random, objManager, items, maniac, nullptr}};
    SkillActivationManager skillManager{playerManager, link, skills};
    EnemyParameter record = MakeEnemyRecord(0, 30, 4, 2, {{Defs::ATTACKS::Standard, 1, 0}});
    // Each record is allocated on its own, so its address stays put when the vector grows with the
    // next Give.
    std::vector<std::unique_ptr<ActivationParameter>> itemRecords;

    // The presentation is built before the battle, which takes it as a collaborator, so the way
    // back to the controller can be set only once both exist.
    ItemBattle() { presentation.AttachController(battle); }

    // The enemy shares ownership with the test, which can therefore still read its HP after the
    // battle has let go of it.
    std::shared_ptr<Enemy> Start() {
        auto enemy = std::make_shared<Enemy>(record, 1, EnemyContext{attacks, maniac, random, battle, &statistics});
        driver.Start(enemy);
        return enemy;
    }
    std::shared_ptr<Item> Give(int32_t type, int32_t p1, int32_t p2) {
        auto a = std::make_unique<ActivationParameter>();
        a->EffectType = type;
        a->EffectValue1 = p1;
        a->EffectValue2 = p2;
        itemRecords.push_back(std::move(a));
        auto item = std::make_shared<Item>(*itemRecords.back());
        objManager.Add(item);
        return item;
    }
    // The item button: the item is used, and its presentation runs to its end.
    void Use(const std::shared_ptr<Item>& item) {
        itemManager.ProcessActivatedEffect(item);
        presentation.RunUntilIdle();
    }
};

TEST(ItemInBattleTest, ABombThatKillsTheEnemyEndsTheBattleAfterItsAnimationWithoutPassingATurn) {
    ItemBattle w;
    const auto enemy = w.Start();
    // The bomb's 40 is more than the enemy's 30 HP, and HP stops at 0 instead of going to -10.
    w.Use(w.Give(2, 40, 0));
    EXPECT_EQ(enemy->GetHP(), 0);
    ASSERT_EQ(w.outcome.rewards.size(), 1u);
    EXPECT_EQ(w.outcome.rewards[0], enemy);
    EXPECT_EQ(w.battle.GetEnemy(), nullptr);
    // The kill comes from the item and not from a fight press, so no turn is counted even though
    // the reward is given.
    EXPECT_EQ(w.statistics.battleTurns, 0);
    EXPECT_FALSE(w.playerManager.GetPlayer().GetItem(0)->IsValid());
    EXPECT_FALSE(w.modal.IsAnimating());
}

TEST(ItemInBattleTest, AnAttackItemOfOneTurnRaisesTheAttackOfThatSameTurnAndIsGoneAfterIt) {
    ItemBattle w;
    const auto enemy = w.Start();
    EXPECT_EQ(w.battle.GetDamagesPlayerToEnemy().at(0).damageAmount, 3);  // ATK 5 against DEF 2
    // Both items add 3 for one turn and they stack: ATK 5 + 3 + 3 = 11, less DEF 2, gives the 9
    // expected below.
    w.Use(w.Give(3, 3, 1));
    w.Use(w.Give(3, 3, 1));
    EXPECT_EQ(w.battle.GetDamagesPlayerToEnemy().at(0).damageAmount, 9) << "the previews are rebuilt after each item";
    // The fight press spends the turn: the enemy goes from 30 to 21 HP, and once the turn is over
    // both bonuses have run out, so ATK reads 5 again.
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(enemy->GetHP(), 21);
    EXPECT_EQ(w.playerManager.GetPlayer().GetAtk(), 5);
    EXPECT_EQ(w.statistics.battleTurns, 1);
}

TEST(ItemInBattleTest, AnItemUsedWhileWalkingPlaysItsAnimationAndOnlyRefreshesThePlayersScreens) {
    ItemBattle w;  // no battle started
    // HP is lowered first so that the heal has room to show: 4 + 10 = 14.
    w.playerManager.GetPlayer().characterStatus.SetHP(4);
    w.Use(w.Give(1, 10, 0));
    EXPECT_EQ(w.playerManager.GetPlayer().GetHP(), 14);
    EXPECT_FALSE(w.modal.IsAnimating());
    EXPECT_TRUE(w.outcome.rewards.empty());
    EXPECT_FALSE(w.playerManager.GetPlayer().GetItem(0)->IsValid());
}

TEST(ItemInBattleTest, ASkillUseCountsItsUseAndTakesTheTurnWithItsPreview) {
    ItemBattle w;
    SkillParameter s;
    s.ID = 0;
    s.Power = 200;
    s.TimesOfUse = 2;
    // The record has to be in the list before At(0) looks it up for the skill.
    w.skills.SkillParameterList.push_back(s);
    const auto skill = std::make_shared<Skill>(w.skills.At(0), w.maniac);
    w.objManager.Add(skill);
    const auto enemy = w.Start();
    // The skill is the first one added, so it sits in slot 0. One of its 2 uses is spent, and the
    // enemy drops by 8 from 30 to 22.
    ASSERT_TRUE(w.skillManager.ActivateSkill(0));
    w.presentation.RunUntilIdle();
    EXPECT_EQ(skill->GetTimesOfUse(), 1);
    EXPECT_EQ(enemy->GetHP(), 22);  // 5 x 200 / 100 = 10, less DEF 2
    EXPECT_EQ(w.statistics.battleTurns, 1);
}

}  // namespace
}  // namespace qb::test
