/*
 * Fights whole battles through the driver of a BattleWorld and checks what they leave behind: the
 * ordered log of presentation calls, HP, outcome counters, statistics and achievements. A test
 * sets up the player, then the enemy from a record, then calls Start, and only after that presses
 * actions one turn at a time or lets FightUntilOver run to an Outcome. The log grows for the life
 * of the world, so tests look at its tail or remember its size before a turn. The numbers are
 * picked so that a battle ends in a known turn and for one known reason.
 */
#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "battle/Effect.h"

namespace qb {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Achievements = IBattleAchievements::Achievements;
using Defs::ATTACKS;
using Defs::EFFECTS;
using Outcome = HeadlessBattle::Outcome;
using test::BattleWorld;
using test::MakeEnemyRecord;

// Complete battles fought by the headless presentation with a fixed seed. Every action here hits
// for sure and every effect lands for sure, so the results do not depend on the draws.

std::vector<std::string> Between(const std::vector<std::string>& log, size_t from, size_t to) {
    // The range is half-open and copied out, so a slice stays as it was while the log grows. The
    // casts turn the unsigned positions into the signed offsets that iterators take. Both
    // positions must lie within the log; a caller that counts back from the size, as in size minus
    // 9, needs at least that many lines, since a size_t wraps around below zero.
    return {log.begin() + static_cast<std::ptrdiff_t>(from), log.begin() + static_cast<std::ptrdiff_t>(to)};
}

// The start value 0 makes the sum an int and is the result for an empty list.
int32_t Sum(const std::vector<int32_t>& values) { return std::accumulate(values.begin(), values.end(), 0); }

// A blow is attack less defence. The player deals 10 - 1 = 9, so the enemy goes 25, 16, 7, 0 in
// three blows. The enemy deals 6 - 2 = 4 but strikes only twice, because the third blow kills it
// before its turn, so the player ends at 30 - 8 = 22.
TEST(HeadlessBattleTest, AWonBattleRunsEveryStepOfATurnInOrderAndPaysTheReward) {
    BattleWorld w;
    w.SetPlayer(30, 10, 2);
    const auto record = MakeEnemyRecord(0, 25, 6, 1, {{ATTACKS::Standard, 1, 0}});
    auto enemy = w.MakeEnemy(record);
    w.driver.Start(enemy);
    EXPECT_EQ(w.tips.battles, 1);

    ASSERT_TRUE(w.driver.PressFight());
    // The whole log since the world was made is compared, so an added, missing or moved
    // presentation step fails here and has to be entered at its place in the turn.
    EXPECT_THAT(w.Log(), ElementsAre("enter battle Slime",
                                     // the player's blow, then the pause
                                     "effect slash by Player on Enemy", "sound slash", "enemy cue Damage",
                                     "clear coming damage", "wait 0.3",
                                     // the enemy's blow
                                     "EnemyTurn", "effect slash by Enemy on Player", "sound slash", "shake 0.2 0.1",
                                     "enemy cue AttackBegin", "enemy cue AttackEnd",
                                     // the turn's end
                                     "TurnCleanUp", "slip 0 0", "RefleshTurn"));
    EXPECT_EQ(enemy->GetHP(), 16);
    EXPECT_EQ(w.player.GetHP(), 26);
    EXPECT_EQ(w.battle.GetTurnNum(), 1);
    EXPECT_EQ(w.modal.GetCount(), 0);

    // Marks where the second turn begins, so the later count of EnemyTurn covers two turns: one
    // entry from the second turn and none from the killing one.
    const size_t before = w.Log().size();
    EXPECT_EQ(w.driver.FightUntilOver(10), Outcome::won);
    // The third blow kills: no enemy turn, no slip damage, no countdown; its death is shown.
    EXPECT_THAT(Between(w.Log(), w.Log().size() - 9, w.Log().size()),
                ElementsAre("effect slash by Player on Enemy", "sound slash", "enemy cue Damage", "clear coming damage",
                            "wait 0.3", "enemy cue Dead", "sound defeat", "RefleshTurn", "leave battle"));
    EXPECT_EQ(std::count(w.Log().begin() + static_cast<std::ptrdiff_t>(before), w.Log().end(), "EnemyTurn"), 1);

    ASSERT_EQ(w.outcome.rewards.size(), 1u);
    EXPECT_EQ(w.outcome.rewards[0], enemy);
    EXPECT_EQ(w.outcome.gameOver, 0);
    // Winning clears the battle's own state: the enemy, the turn number and the list of expected
    // damages. The test can still compare the reward because it holds the enemy itself.
    EXPECT_EQ(w.battle.GetEnemy(), nullptr);
    EXPECT_EQ(w.battle.GetTurnNum(), 0);
    EXPECT_TRUE(w.battle.GetDamagesPlayerToEnemy().empty());
    EXPECT_EQ(w.player.GetHP(), 22);
    EXPECT_EQ(w.statistics.battleTurns, 3);
    EXPECT_EQ(w.statistics.enemyDefeated, 1);
    EXPECT_EQ(Sum(w.statistics.dealt), 25);  // 9, 9 and the last 7 HP it had
    EXPECT_THAT(w.statistics.blocked, ElementsAre(2, 2));
    EXPECT_FALSE(w.driver.CanPressFight());
}

// The enemy's 20 against no defence exceeds the player's 10 HP, so its first blow decides the
// battle and the turn end is not reached.
TEST(HeadlessBattleTest, ADefeatEndsInTheDefeatSceneWithoutSlipDamageAndKeepsItsModalCount) {
    BattleWorld w;
    w.SetPlayer(10, 1, 0);
    auto enemy = w.MakeEnemy(MakeEnemyRecord(0, 100, 20, 1, {{ATTACKS::Standard, 1, 0}}));
    w.driver.Start(enemy);
    EXPECT_EQ(w.driver.FightUntilOver(10), Outcome::lost);
    EXPECT_THAT(Between(w.Log(), w.Log().size() - 6, w.Log().size()),
                ElementsAre("enemy cue AttackBegin", "enemy cue AttackEnd", "RefleshTurn", "sound defeat",
                            "defeat scene", "game over result"));
    EXPECT_TRUE(w.Logged("text Block over Enemy"));  // ATK 1 against DEF 1
    EXPECT_FALSE(w.Logged("TurnCleanUp"));
    EXPECT_EQ(w.outcome.gameOver, 1);
    EXPECT_TRUE(w.outcome.rewards.empty());
    EXPECT_EQ(w.battle.GetPlayerDeadReason(), Defs::DAMAGE_TYPE::normal);
    EXPECT_TRUE(w.battle.IsGameOverAnimeAlreadyCalled());
    // Unlike a win, a defeat leaves the enemy in the battle and one modal counted, and a further
    // press of fight is refused.
    EXPECT_EQ(w.battle.GetEnemy(), enemy);
    EXPECT_EQ(w.modal.GetCount(), 1);
    EXPECT_FALSE(w.driver.PressFight());
    EXPECT_THAT(w.trophies.reports, ElementsAre(std::pair{Achievements::FirstDeath, 1},
                                                std::pair{Achievements::Death100Times, 1}));
    EXPECT_THAT(w.trophies.resets, ElementsAre(Achievements::Stable));
}

// The first blow takes 50 to 20, then the enemy's 12 kills the player at 10 HP and the relic
// brings back 11. The second blow of 30 wins before the enemy strikes again, which matters because
// 12 would kill 11 HP with the relic already spent.
TEST(HeadlessBattleTest, APhoenixRelicRevivesThePlayerOnceAndTheTurnGoesOn) {
    BattleWorld w;
    w.SetPlayer(21, 30, 0);
    w.player.characterStatus.SetHP(10);
    w.GiveRelic(Defs::RELICS::phoenix);
    auto enemy = w.MakeEnemy(MakeEnemyRecord(0, 50, 12, 0, {{ATTACKS::Standard, 1, 0}}));
    w.driver.Start(enemy);
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_TRUE(w.Logged("text Revive over Player"));
    EXPECT_TRUE(w.Logged("TurnCleanUp"));  // the turn went on normally
    EXPECT_EQ(w.player.GetHP(), 11);       // (21 + 1) / 2
    EXPECT_FALSE(w.player.GetCharacterRelics()[0]->GetRemainEffect());
    EXPECT_FALSE(w.battle.IsPlayerDead());
    EXPECT_EQ(w.driver.FightUntilOver(10), Outcome::won);
    EXPECT_EQ(w.outcome.gameOver, 0);
    EXPECT_TRUE(w.trophies.reports.empty());
}

// The player's blow takes 1 of 100 HP and the enemy's attack of 1 cannot pass a defence of 5, so
// only the mark can end this battle. Its time goes 2, 1, 0 over two turn ends.
TEST(HeadlessBattleTest, ADeathMarkOnTheEnemyEndsTheBattleAtTheSecondTurnEndWithoutItsDeathAnimation) {
    BattleWorld w;
    w.SetPlayer(30, 1, 5);
    SkillParameter& doom = w.GiveSkill(0, 0);
    doom.EffectToOpponent = {{"", "", EFFECTS::death, 0, 1}};
    doom.Motion = Defs::BATTLE_MOTION::debuff;
    w.EquipSkill(0, doom);
    auto enemy = w.MakeEnemy(MakeEnemyRecord(0, 100, 1, 0, {{ATTACKS::Standard, 1, 0}}));
    w.driver.Start(enemy);

    ASSERT_TRUE(w.driver.PressSkill(0));
    EXPECT_EQ(w.player.skills[0]->GetTimesOfUse(), 4);
    ASSERT_TRUE(enemy->IsEffect(EFFECTS::death));
    EXPECT_EQ(enemy->GetEffects().back().GetEffectTime(), 1);  // stored with 2, one turn end passed
    EXPECT_TRUE(w.Logged("effect debuff by Player on Enemy"));

    const size_t before = w.Log().size();
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(w.driver.GetOutcome(), Outcome::won);
    // Cut to the second turn alone, so the missing death cue is checked for the turn in which the
    // enemy dies.
    const std::vector<std::string> lastTurn = Between(w.Log(), before, w.Log().size());
    EXPECT_THAT(lastTurn, Not(Contains("enemy cue Dead")));
    EXPECT_THAT(Between(lastTurn, lastTurn.size() - 4, lastTurn.size()),
                ElementsAre("TurnCleanUp", "slip 0 0", "RefleshTurn", "leave battle"));
    ASSERT_EQ(w.outcome.rewards.size(), 1u);
    EXPECT_EQ(w.statistics.enemyDefeated, 1);
}

// The enemy puts the mark on in its own first turn. The end of that turn counts it from 2 to 1 and
// the player lives; the next turn end kills, although the player has lost no HP to blows worth
// mentioning in the reason.
TEST(HeadlessBattleTest, ADeathMarkOnThePlayerKillsAtTheSecondTurnEndWithDeathAsTheReason) {
    BattleWorld w;
    w.SetPlayer(30, 1, 5);
    w.Attack(ATTACKS::DeathMark).Power = 0;
    w.Attack(ATTACKS::DeathMark).EffectToOpponent = {{"", "", EFFECTS::death, 0, 1}};
    // Followed by a turn of nothing: a second mark would replace the first with a fresh one.
    w.Attack(ATTACKS::DeathMark).NextAttackData = static_cast<int32_t>(ATTACKS::NoAction);
    w.Attack(ATTACKS::NoAction).Power = 0;
    auto enemy =
        w.MakeEnemy(MakeEnemyRecord(0, 100, 1, 0, {{ATTACKS::DeathMark, 1, 0}, {ATTACKS::NoAction, 0, 0}}));
    w.driver.Start(enemy);
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_FALSE(w.battle.IsPlayerDead());
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(w.driver.GetOutcome(), Outcome::lost);
    EXPECT_EQ(w.battle.GetPlayerDeadReason(), Defs::DAMAGE_TYPE::death);
    EXPECT_EQ(w.Log().back(), "game over result");
    EXPECT_EQ(w.outcome.gameOver, 1);
}

// Both attack with 0, so only the poison hurts. It takes 2 from the player's 2 HP and 3 from the
// enemy's 3, bringing both to 0 in the same step; the defeat then takes precedence and no reward,
// boss or kill is counted.
TEST(HeadlessBattleTest, WhenBothDieOfPoisonAtOnceTheDefeatIsShownAndTheBattleIsNotWon) {
    BattleWorld w;
    w.SetPlayer(20, 0, 0);
    w.player.characterStatus.SetHP(2);
    w.player.AddSkillEffect(Effect(EFFECTS::poison, 0, 5));
    auto enemy = w.MakeEnemy(MakeEnemyRecord(0, 30, 0, 0, {{ATTACKS::Standard, 1, 0}}));
    enemy->characterStatus.SetHP(3);
    enemy->AddSkillEffect(Effect(EFFECTS::poison, 0, 5));
    w.driver.Start(enemy);
    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_TRUE(w.Logged("slip 2 3"));
    EXPECT_TRUE(w.Logged("effect poison_buff by Player on Player"));
    EXPECT_TRUE(w.Logged("effect poison_buff by Enemy on Enemy"));
    // Two poison effects are shown, one on each side, but the sound is played once for both.
    EXPECT_EQ(std::count(w.Log().begin(), w.Log().end(), "sound poison_buff"), 1);
    EXPECT_FALSE(w.Logged("enemy cue Dead"));
    EXPECT_EQ(w.Log().back(), "game over result");
    EXPECT_EQ(w.player.GetHP(), 0);
    EXPECT_EQ(enemy->GetHP(), 0);
    EXPECT_EQ(w.driver.GetOutcome(), Outcome::lost);
    EXPECT_EQ(w.battle.GetPlayerDeadReason(), Defs::DAMAGE_TYPE::poison);
    EXPECT_TRUE(w.outcome.rewards.empty());
    EXPECT_EQ(w.outcome.defeatBoss, 0);
    EXPECT_EQ(w.statistics.enemyDefeated, 0);
}

// The aura holds the boss at 25 through the first turn. After it the blows of 10 count: 15, 5,
// then dead. The win calls the second form in place of a reward, and the rank 8 achievement is not
// reported.
TEST(HeadlessBattleTest, TheLastBossTakesNoDamageInItsFirstTurnAndItsDeathOnManiacThreeCallsTheSecondForm) {
    BattleWorld w;
    w.run.Set(Defs::DIFFICULTY_TYPE::maniac, 3);
    w.dungeon.cleared = true;
    w.SetPlayer(100, 10, 5);
    auto record = MakeEnemyRecord(static_cast<int32_t>(Defs::ENEMYS::DaMoul), 25, 1, 0, {{ATTACKS::Standard, 1, 0}});
    record.Rarity = Defs::RARITY::Special;
    record.Rank = 8;
    auto boss = w.MakeEnemy(record);
    w.driver.Start(boss);
    EXPECT_TRUE(boss->IsEffect(EFFECTS::DarkLordAura));
    // The expected damage is already worked out at Start and takes the aura into account, before
    // any action is pressed.
    EXPECT_EQ(w.battle.GetDamagesPlayerToEnemy().at(0).damageAmount, 0);

    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(boss->GetHP(), 25);
    EXPECT_TRUE(w.Logged("text Block over Enemy"));
    EXPECT_FALSE(boss->IsEffect(EFFECTS::DarkLordAura));  // gone at the first turn end

    ASSERT_TRUE(w.driver.PressFight());
    EXPECT_EQ(boss->GetHP(), 15);
    EXPECT_EQ(w.driver.FightUntilOver(10), Outcome::won);
    EXPECT_EQ(w.outcome.secondForm, 1);
    EXPECT_EQ(w.outcome.defeatBoss, 1);  // the run's final room
    EXPECT_TRUE(w.outcome.rewards.empty());
    EXPECT_FALSE(w.Reported(Achievements::DefeatRank8));
}

// The same rank 8 record is fought under two identifiers, so the identifier alone decides whether
// the win reports the achievement. Each pass needs its own world, since reports and outcome
// counters add up.
TEST(HeadlessBattleTest, BelowManiacThreeTheLastBossHasNoSecondFormAndOtherRank8EnemiesCount) {
    for (const int32_t id : {static_cast<int32_t>(Defs::ENEMYS::DaMoul), 0}) {
        SCOPED_TRACE(id);
        BattleWorld w;
        w.run.Set(Defs::DIFFICULTY_TYPE::maniac, 2);
        w.SetPlayer(100, 50, 5);
        auto record = MakeEnemyRecord(id, 10, 1, 0, {{ATTACKS::Standard, 1, 0}});
        record.Rank = 8;
        w.driver.Start(w.MakeEnemy(record));
        EXPECT_EQ(w.driver.FightUntilOver(10), Outcome::won);
        EXPECT_EQ(w.outcome.secondForm, 0);
        EXPECT_EQ(w.Reported(Achievements::DefeatRank8), id != static_cast<int32_t>(Defs::ENEMYS::DaMoul));
    }
}

}  // namespace
}  // namespace qb
