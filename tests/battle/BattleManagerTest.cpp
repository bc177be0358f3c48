/*
 * Plays short battles through a headless driver and checks the battle manager's rules: previews,
 * the order of a turn, effects, achievements and how a battle ends. A test sets up the player,
 * skills and enemy in a BattleWorld, starts the battle, and presses fight or skill to play turns.
 * It then compares hit points, recorded statistics and the log of presentation steps. Some tests
 * call the manager directly instead, and must run the presentation until it is idle before the
 * queued steps have taken effect.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "battle/Effect.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using Achievements = IBattleAchievements::Achievements;
using Defs::ATTACKS;
using Defs::EFFECTS;
using test::BattleWorld;
using test::MakeEnemyRecord;

// With ATK 0 its hits cost the player nothing, and with DEF 0 it takes the player's full strength,
// so changes in hit points are easy to trace to the effect under test.
EnemyParameter Harmless(int32_t hp = 100) { return MakeEnemyRecord(0, hp, 0, 0, {{ATTACKS::Standard, 1, 0}}); }

TEST(BattleManagerTest, APreviewIsKeptForTheNormalAttackAndEveryValidSkillOnly) {
    BattleWorld w;
    w.SetPlayer(30, 10, 0);
    w.EquipSkill(1, w.GiveSkill(1, 200));
    w.EquipSkill(3, w.GiveSkill(3, 50, 0));  // no uses left, still previewed
    w.driver.Start(w.MakeEnemy(Harmless()));
    std::vector<int32_t> keys;
    for (const auto& [key, preview] : w.battle.GetDamagesPlayerToEnemy()) keys.push_back(key);
    // Key 0 is the normal attack and skill slot n has key n + 1, so slots 1 and 3 give keys 2 and
    // 4.
    EXPECT_THAT(keys, ElementsAre(0, 2, 4));
    // ATK 10 at a power of 200 percent against DEF 0: 10 x 200 / 100 = 20.
    EXPECT_EQ(w.battle.GetDamagesPlayerToEnemy().at(2).damageAmount, 20);
    EXPECT_THROW(w.battle.UpdateTurn(1), InputWrongException);  // an empty slot has no preview
    // The refused call must leave nothing half done: no turn is counted and no modal stays open.
    EXPECT_EQ(w.battle.GetTurnNum(), 0);
    EXPECT_EQ(w.modal.GetCount(), 0);
    EXPECT_FALSE(w.driver.PressSkill(3));  // no uses left
}

TEST(BattleManagerTest, AParalysedPlayerPassesTheTurnAndTheEnemyStillActs) {
    BattleWorld w;
    w.SetPlayer(30, 10, 0);
    w.player.AddSkillEffect(Effect(EFFECTS::paralyze, 0, 2));
    auto enemy = w.MakeEnemy(MakeEnemyRecord(0, 50, 3, 0, {{ATTACKS::Standard, 1, 0}}));
    w.driver.Start(enemy);
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(enemy->GetHP(), 50);
    EXPECT_EQ(w.battle.GetTurnNum(), 1);
    EXPECT_EQ(w.statistics.battleTurns, 1);
    // The enemy's ATK 3 against DEF 0 costs 3: 30 - 3 = 27.
    EXPECT_EQ(w.player.GetHP(), 27);
    EXPECT_EQ(w.Log()[1], "text Unmovable over Player");
    EXPECT_EQ(w.Log()[2], "wait 0.3");
    EXPECT_TRUE(w.Logged("EnemyTurn"));
}

TEST(BattleManagerTest, TheEnemysShownAttackIsUsedButItsHitIsDrawnAgainWhenItsTurnBegins) {
    ScriptedRandomSource random;
    // The draws are scripted, so each Push below must match the order in which the battle draws.
    // One draw more or less would shift every later value to the wrong question.
    BattleWorld w(&random);
    w.SetPlayer(30, 1, 0);
    w.player.AddSkillEffect(Effect(EFFECTS::dodgeUp, 50, 9));  // the enemy hits one time in two
    random.Push(0);                                              // the enemy's first choice
    auto enemy = w.MakeEnemy(MakeEnemyRecord(0, 50, 4, 0, {{ATTACKS::Standard, 1, 0}}));
    // Each such pair is the player's draw, then the enemy's. Against a dodge of 50 a draw of 10 is
    // a hit, while the 90 further down is a miss.
    random.Push({0, 10});  // the start's previews: the player hits, the enemy is shown hitting
    w.battle.BattleStart(enemy);
    ASSERT_EQ(w.battle.GetDamageEnemyToPlayer().GetAttackCondition(), DamageForeseeData::AttackCondition::Succeeded);
    random.Push({0, 10});  // the previews after the player's action
    random.Push(90);       // the enemy's own draw: a miss
    random.Push({0, 10});  // previews after the enemy's action
    random.Push(0);        // its next choice
    random.Push({0, 10});  // previews of the next turn
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(w.player.GetHP(), 30);
    EXPECT_TRUE(w.Logged("text Dodge over Player"));
    EXPECT_TRUE(w.Logged("sound dodge"));
    // An empty script shows that the turn made exactly the draws listed above.
    EXPECT_EQ(random.Remaining(), 0u);
    // The miss would have done 4, and the enemy's strength is 4, so 4 - 4 = 0 is recorded as
    // blocked.
    EXPECT_THAT(w.statistics.blocked, ElementsAre(0));  // strength less the damage it would have done
}

struct HealCase {
    const char* what;
    int32_t enemyDodgeTime;  // the enemy dodges every action while this lasts
    int32_t hpAfterTurn1, hpAfterTurn2, hpAfterTurn3;
};

// The player starts at 10 HP and gains 5 per heal. A missed action brings no heal but still uses
// up one of the effect's two turns, so a lost heal is not made up later: with the first action
// missed the hit points run 10, 15, 15, and with both missed they stay at 10.
TEST(BattleManagerTest, AnHPGainOfTimeTwoHealsAtEachOfTheNextTwoSuccessfulActions) {
    for (const HealCase c : {HealCase{"both hit", 0, 15, 20, 20}, {"first misses", 1, 10, 15, 15},
                             {"both miss", 2, 10, 10, 10}}) {
        SCOPED_TRACE(c.what);
        BattleWorld w;
        w.SetPlayer(30, 1, 0);
        w.player.characterStatus.SetHP(10);
        w.player.AddSkillEffect(Effect(EFFECTS::HPGain, 5, 2));
        auto enemy = w.MakeEnemy(Harmless());
        // A dodge of 100 makes every action of the player miss while it lasts, so its time is the
        // number of misses.
        if (c.enemyDodgeTime > 0) enemy->AddSkillEffect(Effect(EFFECTS::dodgeUp, 100, c.enemyDodgeTime));
        w.driver.Start(enemy);
        w.driver.PressFight();
        EXPECT_EQ(w.player.GetHP(), c.hpAfterTurn1);
        w.driver.PressFight();
        EXPECT_EQ(w.player.GetHP(), c.hpAfterTurn2);
        EXPECT_FALSE(w.player.IsEffect(EFFECTS::HPGain));
        w.driver.PressFight();
        EXPECT_EQ(w.player.GetHP(), c.hpAfterTurn3);
    }
}

TEST(BattleManagerTest, DrainHealsAShareOfTheDamageDealt) {
    BattleWorld w;
    w.SetPlayer(30, 20, 0);
    w.player.characterStatus.SetHP(10);
    w.player.AddSkillEffect(Effect(EFFECTS::drain, 55, 1));
    auto enemy = w.MakeEnemy(Harmless());
    w.driver.Start(enemy);
    w.driver.PressFight();
    EXPECT_EQ(enemy->GetHP(), 80);
    EXPECT_EQ(w.player.GetHP(), 21);  // 20 x 55 / 100 = 11
    EXPECT_FALSE(w.player.IsEffect(EFFECTS::drain));  // used up by the action
    // This hit does damage as well, but the drain had a time of 1 and is gone, so nothing is
    // healed.
    w.driver.PressFight();
    EXPECT_EQ(w.player.GetHP(), 21);
}

TEST(BattleManagerTest, AResistedEffectIsMarkedOverTheSideThatResistedIt) {
    BattleWorld w;
    w.SetPlayer(30, 1, 0);
    SkillParameter& numb = w.GiveSkill(0, 0);
    // The skill has a power of 0, so its effect on the opponent is what counts here: paralysis
    // with a time of 2.
    numb.EffectToOpponent = {{"", "", EFFECTS::paralyze, 0, 2}};
    w.EquipSkill(0, numb);
    auto record = Harmless();
    // Set before the enemy is made from the record, so it is immune from the start of the battle.
    record.RegistStrength_Paralyze = Defs::REGIST_STRENGTH::Immune;
    auto enemy = w.MakeEnemy(record);
    w.driver.Start(enemy);
    ASSERT_TRUE(w.driver.PressSkill(0));
    EXPECT_TRUE(w.Logged("text Resist over Enemy"));
    EXPECT_FALSE(enemy->IsEffect(EFFECTS::paralyze));
}

TEST(BattleManagerTest, ResetEffectsClearThePlayersBuffsAndTheEnemysDebuffsAfterEveryAction) {
    BattleWorld w;
    w.SetPlayer(30, 1, 0);
    w.player.AddSkillEffect(Effect(EFFECTS::attackUp, 3, 5));
    auto enemy = w.MakeEnemy(Harmless());
    enemy->AddSkillEffect(Effect(EFFECTS::attackDown, 3, 5));
    w.driver.Start(enemy);
    w.player.AddSkillEffect(Effect(EFFECTS::resetBuffs, 0, 5));
    enemy->AddSkillEffect(Effect(EFFECTS::resetDebuffs, 0, 5));
    // Called directly, without playing a turn, so the effects of time 5 cannot have run out by
    // themselves and must have been removed by the reset.
    w.battle.CleanUpEffects();
    EXPECT_FALSE(w.player.IsEffect(EFFECTS::attackUp));
    EXPECT_FALSE(enemy->IsEffect(EFFECTS::attackDown));
    EXPECT_TRUE(w.player.IsEffect(EFFECTS::resetBuffs));  // the reset effects stay
    EXPECT_TRUE(enemy->IsEffect(EFFECTS::resetDebuffs));
}

TEST(BattleManagerTest, SurvivingAnExplosionInTheCurrentLanguageCounts) {
    // The attack is recognised by its name in the current language. In Japanese 自爆 counts and
    // "Explosion" does not; in English the Japanese name plays no part, so "x" still counts. The
    // last case has 5 HP against ATK 10 and does not survive, so it reports nothing.
    struct Case { Defs::LANGUAGE language; const char* jpName; int32_t playerHP; bool counts; };
    for (const Case c : {Case{Defs::LANGUAGE::en, "x", 30, true}, {Defs::LANGUAGE::jp, "自爆", 30, true},
                         {Defs::LANGUAGE::jp, "Explosion", 30, false}, {Defs::LANGUAGE::en, "x", 5, false}}) {
        SCOPED_TRACE(c.jpName);
        BattleWorld w;
        w.language.Set(c.language);
        w.SetPlayer(30, 1, 0);
        w.player.characterStatus.SetHP(c.playerHP);
        w.Attack(ATTACKS::Explosion).Name = c.jpName;
        w.driver.Start(w.MakeEnemy(MakeEnemyRecord(0, 100, 10, 0, {{ATTACKS::Explosion, 1, 0}})));
        w.driver.PressFight();
        EXPECT_EQ(w.Reported(Achievements::GroundZero), c.counts);
    }
}

TEST(BattleManagerTest, AnEnemyKilledWhileThePlayerIsParalysedCountsAsAWinInParalysis) {
    BattleWorld w;
    w.SetPlayer(30, 1, 0);
    w.player.AddSkillEffect(Effect(EFFECTS::paralyze, 0, 3));
    auto enemy = w.MakeEnemy(Harmless(50));
    // Low enough for one round of poison to kill. The paralysed player deals no damage, so the win
    // comes from the poison alone.
    enemy->characterStatus.SetHP(4);
    enemy->AddSkillEffect(Effect(EFFECTS::poison, 0, 3));
    w.driver.Start(enemy);
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(w.driver.GetOutcome(), HeadlessBattle::Outcome::won);
    EXPECT_TRUE(w.Reported(Achievements::WinInParalyze));
    // Its death by poison is shown after the slip damage.
    EXPECT_THAT(std::vector<std::string>(w.Log().end() - 5, w.Log().end()),
                ElementsAre("sound poison_buff", "enemy cue Dead", "sound defeat", "RefleshTurn", "leave battle"));
}

TEST(BattleManagerTest, DyingToTheDarkLordCounts) {
    // The slime is the counter-example: the player dies in the same way, but the achievement must
    // not be reported.
    for (const Defs::ENEMYS id : {Defs::ENEMYS::DaMoul, Defs::ENEMYS::DaMoul2, Defs::ENEMYS::Slime}) {
        BattleWorld w;
        w.SetPlayer(5, 1, 0);
        w.driver.Start(w.MakeEnemy(MakeEnemyRecord(static_cast<int32_t>(id), 100, 50, 0, {{ATTACKS::Standard, 1, 0}})));
        w.driver.PressFight();
        w.driver.PressFight();  // the aura of the first turn does not protect the player
        EXPECT_EQ(w.Reported(Achievements::DefeatedByDarkLord), id != Defs::ENEMYS::Slime);
    }
}

TEST(BattleManagerTest, TheEndOfAWonBattleClearsThePlayersEffectsAndRunsTheAfterBattleRelics) {
    BattleWorld w;
    w.SetPlayer(25, 50, 0);
    w.player.characterStatus.SetHP(10);
    w.GiveRelic(Defs::RELICS::afterBattleRegan);
    // The effect has a time of 9, so after one turn only the end of the battle can have removed
    // it.
    w.player.AddSkillEffect(Effect(EFFECTS::attackUp, 1, 9));
    w.player.AddSkillEffect(Effect(EFFECTS::Stack, static_cast<int32_t>(Defs::STACK_NAME::Bone), 1));
    w.driver.Start(w.MakeEnemy(Harmless(10)));
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(w.driver.GetOutcome(), HeadlessBattle::Outcome::won);
    EXPECT_TRUE(w.player.GetEffects().empty());
    EXPECT_EQ(w.player.GetStacks().GetAttackCorrection(), 1);  // stacks outlive the battle
    // Integer division: 25 / 10 = 2, added to the 10 HP left.
    EXPECT_EQ(w.player.GetHP(), 12);                           // 25 / 10
    // With no enemy left, the preview of its attack falls back to one that cannot act.
    EXPECT_EQ(w.battle.GetDamageEnemyToPlayer().GetAttackCondition(),
              DamageForeseeData::AttackCondition::CannotAct);
}

TEST(BattleManagerTest, AnItemThatKillsTheEnemyEndsTheBattleWithoutATurn) {
    BattleWorld w;
    w.SetPlayer(30, 1, 0);
    auto enemy = w.MakeEnemy(Harmless(10));
    w.driver.Start(enemy);
    // The damage is done before the animation is asked for, so CallItemAnime meets an enemy
    // already at 0 HP and has to take the path that ends the battle.
    enemy->ChangeHP(-10, Defs::DAMAGE_TYPE::item);
    w.battle.CallItemAnime(Defs::BATTLE_MOTION::fire, false);
    // The modal is held from the call until the queued steps have run; it is back at 0 below.
    EXPECT_EQ(w.modal.GetCount(), 1);
    w.presentation.RunUntilIdle();
    EXPECT_THAT(std::vector<std::string>(w.Log().end() - 4, w.Log().end()),
                ElementsAre("enemy cue Dead", "sound defeat", "RefleshData", "leave battle"));
    // The reward is given once although no turn was counted.
    EXPECT_EQ(w.statistics.battleTurns, 0);
    EXPECT_EQ(w.outcome.rewards.size(), 1u);
    EXPECT_EQ(w.modal.GetCount(), 0);
}

TEST(BattleManagerTest, AnItemThatDoesNotKillOnlyRefreshesTheScreens) {
    BattleWorld w;
    w.SetPlayer(30, 1, 0);
    auto enemy = w.MakeEnemy(Harmless());
    w.driver.Start(enemy);
    // The second argument says that the effect was resisted, which is what puts the Resist text
    // over the enemy.
    w.battle.CallItemAnime(Defs::BATTLE_MOTION::debuff, true);
    w.presentation.RunUntilIdle();
    EXPECT_THAT(std::vector<std::string>(w.Log().end() - 2, w.Log().end()),
                ElementsAre("clear coming damage", "RefleshData"));
    EXPECT_TRUE(w.Logged("text Resist over Enemy"));
    EXPECT_EQ(w.battle.GetTurnNum(), 0);
    EXPECT_EQ(w.battle.GetEnemy(), enemy);
}

TEST(BattleManagerTest, APlayerDeathOutsideABattleIsStillAGameOver) {
    BattleWorld w;
    w.SetPlayer(30, 1, 0);
    w.driver.Start(w.MakeEnemy(Harmless(1)));
    // The battle is won first, so the manager holds no enemy when the player dies. The death must
    // still be reported, with its reason kept, and must not be taken for a defeat by a particular
    // enemy.
    w.driver.PressFight();
    ASSERT_EQ(w.battle.GetEnemy(), nullptr);
    w.player.ChangeHP(-99, Defs::DAMAGE_TYPE::gameEvent);
    EXPECT_EQ(w.outcome.gameOver, 1);
    EXPECT_EQ(w.battle.GetPlayerDeadReason(), Defs::DAMAGE_TYPE::gameEvent);
    EXPECT_FALSE(w.Reported(Achievements::DefeatedByDarkLord));
}

TEST(BattleManagerTest, AnOrdinaryEnemyLeftUntouchedUsesItsTurnLimitAttackAsItsSixthAction) {
    BattleWorld w;
    // With ATK 0 on both sides neither can fall, so the battle lasts long enough to reach the
    // limit.
    w.SetPlayer(100, 0, 0);
    // The motion serves as a mark: seeing it in the log proves that the attack was carried out and
    // not merely chosen.
    w.Attack(ATTACKS::GetSerious).Motion = Defs::BATTLE_MOTION::ult;
    auto enemy = w.MakeEnemy(Harmless());
    w.driver.Start(enemy);
    // The next attack is checked before each of the first five turns, so a limit reached too early
    // fails with its turn number.
    for (int32_t turn = 1; turn <= 5; ++turn) {
        EXPECT_NE(enemy->NextAttack().ID, static_cast<int32_t>(ATTACKS::GetSerious)) << turn;
        w.driver.PressFight();
    }
    EXPECT_EQ(enemy->NextAttack().ID, static_cast<int32_t>(ATTACKS::GetSerious));
    w.driver.PressFight();
    EXPECT_TRUE(w.Logged("effect ult by Enemy on Player"));
}

TEST(BattleManagerTest, TurnStepsOutsideABattleAreRefusedAndTheTurnEndOnlySettles) {
    BattleWorld w;
    int32_t playerDamage = 0, enemyDamage = 0;
    EXPECT_THROW(w.battle.EnemyTurn(), InputWrongException);
    EXPECT_THROW(w.battle.TurnCleanUp(playerDamage, enemyDamage), InputWrongException);
    EXPECT_THROW(w.battle.UpdateTurn(0), InputWrongException);
    // With no enemy, settling a turn does not throw, and it must not count the missing enemy as a
    // win or end the game.
    w.battle.RefleshTurn();
    EXPECT_TRUE(w.outcome.rewards.empty());
    EXPECT_EQ(w.outcome.gameOver, 0);
}

}  // namespace
}  // namespace qb
