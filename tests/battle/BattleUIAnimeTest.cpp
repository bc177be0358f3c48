/*
 * Drives BattleUIAnime by hand and compares the view calls and turn steps it makes as one ordered
 * list of log lines. FakeSteps stands in for the controller and notes its calls into the log of
 * the HeadlessBattleAnimeView, so effects, pauses and rule steps can be checked against each
 * other. A test starts a turn, an item or a defeat and then reports the end of what the sequencer
 * waits for through StepFinished. InstantView instead reports from inside the view call, and such
 * reports are held until DeliverQueued. The modal count has to be back at 0 after a turn or an
 * item, but stays at 1 after a defeat.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/BattleUIAnime.h"
#include "battle/HeadlessBattleAnimeView.h"
#include "host/null/MemoryLog.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Phase = BattleUIAnime::Phase;
using Outcome = ShownAction::Outcome;
using Defs::BATTLE_MOTION;

// A controller whose answers the test sets; it writes its calls into the view's log so one list shows
// the order of both.
class FakeSteps final : public IBattleTurnSteps, public IModalAnimeCounter, public IBattleAnimeSettings {
public:
    explicit FakeSteps(HeadlessBattleAnimeView& v) : view(v) {}

    ShownAction RunEnemyTurn() override {
        // The note comes before the hook, so lines caused by the hook stand after the step that
        // caused them. The answer is read after the hook, which may therefore still change
        // enemyAction.
        view.Note("EnemyTurn");
        if (onEnemyTurn) onEnemyTurn();
        return enemyAction;
    }
    SlipDamages RunTurnCleanUp() override {
        view.Note("TurnCleanUp");
        // The hook can mark a side as dead while the slip damage is still returned, as when poison
        // kills: the sequencer then has both an effect and a death to deal with.
        if (onCleanUp) onCleanUp();
        return slip;
    }
    void RefleshTurn() override {
        view.Note("RefleshTurn");
        if (onRefleshTurn) onRefleshTurn();
    }
    void RefleshData() override { view.Note("RefleshData"); }
    bool IsEnemyDead() const override { return enemyDead; }
    bool IsPlayerDead() const override { return playerDead; }
    // Adds and removals have to balance. A count left above 0 keeps IsAnimating true, and one
    // below 0 shows a removal too many.
    void AddModalAnime() override { ++modal; }
    void RemoveModalAnime() override { --modal; }
    bool IsAnimating() const override { return modal > 0; }
    bool IsBattleAnimeAccel() const override { return accel; }

    HeadlessBattleAnimeView& view;
    // A test that sets nothing gets an enemy that hits the player with an unblocked slash.
    ShownAction enemyAction{Outcome::Succeeded, BATTLE_MOTION::slash, false};
    SlipDamages slip;
    bool enemyDead = false, playerDead = false, accel = false;
    int32_t modal = 0;
    std::function<void()> onEnemyTurn, onCleanUp, onRefleshTurn;
};

// The members are built in this order because steps writes into view and anime refers to both. The
// one FakeSteps object is passed three times, once for each interface it implements.
struct Fixture {
    HeadlessBattleAnimeView view;
    FakeSteps steps{view};
    BattleUIAnime anime{view, steps, steps, steps};

    // Reports the end of what the current phase waits for.
    void Finish() { anime.StepFinished(anime.Awaited().value_or(AnimeStep::playerEffect)); }
    // Reports every step as finished until the sequencer is idle or shows the defeat.
    void RunUntilIdle() {
        // The guard ends the loop after 100 reports, so a sequencer that never becomes idle fails
        // the test's expectations instead of hanging it.
        for (int guard = 0; guard < 100 && anime.GetPhase() != Phase::none; ++guard) {
            // The defeat stays in the gameover phase after its step has ended, so it is finished
            // once and the loop is left; waiting for none would only use up the guard.
            if (anime.GetPhase() == Phase::gameover) {
                Finish();
                return;
            }
            Finish();
        }
    }
};

const ShownAction PLAYER_SLASH{Outcome::Succeeded, BATTLE_MOTION::slash, false};

TEST(BattleUIAnimeTest, AFullTurnShowsThePlayerThenPausesThenTheEnemyThenEnds) {
    Fixture f;
    // Three reports carry the turn through: the player's effect, the pause and the enemy's effect.
    // With no slip damage, the last one runs the clean-up and ends the turn in the same call.
    f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
    EXPECT_EQ(f.anime.GetPhase(), Phase::ally_attacking);
    EXPECT_TRUE(f.steps.IsAnimating());
    f.Finish();
    EXPECT_EQ(f.anime.GetPhase(), Phase::waiting);
    f.Finish();
    EXPECT_EQ(f.anime.GetPhase(), Phase::enemy_attacking);
    f.Finish();
    EXPECT_EQ(f.anime.GetPhase(), Phase::none);
    EXPECT_FALSE(f.steps.IsAnimating());
    // EnemyTurn stands after the wait, so the enemy's action is asked for only once the pause has
    // ended. The shake belongs to the hit on the player; the player's own slash brings the Damage
    // cue instead.
    EXPECT_THAT(f.view.GetLog(),
                ElementsAre("effect slash by Player on Enemy", "sound slash", "enemy cue Damage", "clear coming damage",
                            "wait 0.3", "EnemyTurn", "effect slash by Enemy on Player", "sound slash", "shake 0.2 0.1",
                            "enemy cue AttackBegin", "enemy cue AttackEnd", "TurnCleanUp", "RefleshTurn"));
}

TEST(BattleUIAnimeTest, AnOnSelfMotionPlaysOnTheActorAndADodgedAttackStillMakesTheEnemyFlinch) {
    Fixture f;
    f.steps.enemyAction = {Outcome::Succeeded, BATTLE_MOTION::heal, false};
    // The miss adds the Dodge text and replaces the fire sound with the dodge sound, while the
    // effect and the Damage cue are still played.
    f.anime.OnBeginUpdateTurn({Outcome::Missed, BATTLE_MOTION::fire, false});
    f.RunUntilIdle();
    // The enemy's heal names Enemy as both actor and target, and it brings no shake and no attack
    // cues.
    EXPECT_THAT(f.view.GetLog(),
                ElementsAre("text Dodge over Enemy", "effect fire by Player on Enemy", "sound dodge", "enemy cue Damage",
                            "clear coming damage", "wait 0.3", "EnemyTurn", "effect heal by Enemy on Enemy",
                            "sound heal", "TurnCleanUp", "RefleshTurn"));
}

TEST(BattleUIAnimeTest, AParalysedPlayerShowsIncapableAndGoesStraightToThePause) {
    Fixture f;
    // There is no player effect to wait for, so the start itself already reaches the pause and no
    // report is needed in between.
    f.anime.OnBeginUpdateTurn({Outcome::CannotAct, BATTLE_MOTION::none, false});
    EXPECT_EQ(f.anime.GetPhase(), Phase::waiting);
    EXPECT_THAT(f.view.GetLog(), ElementsAre("text Unmovable over Player", "wait 0.3"));
}

TEST(BattleUIAnimeTest, BlockedActionsAreMarkedOverTheSideThatReceivedThem) {
    Fixture f;
    // Both sides are blocked here. The player's blocked slash is marked over Enemy and the enemy's
    // blocked blow over Player, so the text follows the target and not the actor.
    f.steps.enemyAction = {Outcome::Succeeded, BATTLE_MOTION::blow, true};
    f.anime.OnBeginUpdateTurn({Outcome::Succeeded, BATTLE_MOTION::slash, true});
    f.RunUntilIdle();
    const auto& log = f.view.GetLog();
    EXPECT_EQ(log.front(), "text Block over Enemy");
    EXPECT_THAT(log, ::testing::Contains("text Block over Player"));
}

TEST(BattleUIAnimeTest, AnEnemyActionWithoutMotionShowsNothingAndTheTurnGoesOnWithTheSlipDamage) {
    Fixture f;
    f.steps.enemyAction = {Outcome::Succeeded, BATTLE_MOTION::none, false};
    // The first number is the player's slip damage and the second the enemy's, so {2, 0} plays the
    // poison effect on the player alone.
    f.steps.slip = {2, 0};
    f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
    f.Finish();
    // Clearing the log here leaves only what the end of the pause sets off in a single call.
    f.view.ClearLog();
    f.Finish();  // the pause ends: the enemy acts and the slip damage follows at once
    EXPECT_EQ(f.anime.GetPhase(), Phase::slip_damage);
    EXPECT_THAT(f.view.GetLog(),
                ElementsAre("EnemyTurn", "TurnCleanUp", "effect poison_buff by Player on Player", "sound poison_buff"));
    // The slip damage is a phase of its own, so the turn ends only when its effect has been
    // reported as finished.
    f.Finish();
    EXPECT_EQ(f.view.GetLog().back(), "RefleshTurn");
    EXPECT_EQ(f.steps.modal, 0);
}

TEST(BattleUIAnimeTest, AnEnemyThatCannotActIsMarkedIncapable) {
    Fixture f;
    // Unlike a succeeded action without motion, which shows nothing, CannotAct puts a text over
    // the enemy, and the turn still runs to its end.
    f.steps.enemyAction = {Outcome::CannotAct, BATTLE_MOTION::none, false};
    f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
    f.RunUntilIdle();
    EXPECT_THAT(f.view.GetLog(), ::testing::IsSupersetOf({"text Unmovable over Enemy"}));
    EXPECT_EQ(f.view.GetLog().back(), "RefleshTurn");
}

TEST(BattleUIAnimeTest, AKillingBlowSkipsTheEnemyTurnAndShowsItsDeath) {
    Fixture f;
    // The enemy counts as dead from the start, yet its death is shown only after two reports, so
    // the player's effect and the step after it are seen first.
    f.steps.enemyDead = true;
    f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
    f.Finish();
    f.Finish();
    EXPECT_EQ(f.anime.GetPhase(), Phase::enemy_dying);
    f.view.ClearLog();
    f.Finish();
    EXPECT_THAT(f.view.GetLog(), ElementsAre("RefleshTurn"));
    EXPECT_EQ(f.steps.modal, 0);
}

TEST(BattleUIAnimeTest, APlayerKilledByTheEnemySeesNoSlipDamageAndTheDefeatKeepsItsCount) {
    Fixture f;
    f.steps.slip = {3, 3};
    // The player dies inside RunEnemyTurn, before the enemy's effect has been shown. That effect
    // still plays to its end; then the clean-up is skipped, so the slip damage of {3, 3} is never
    // asked for.
    f.steps.onEnemyTurn = [&] { f.steps.playerDead = true; };
    // The controller answers the end of the turn by starting the defeat.
    f.steps.onRefleshTurn = [&] { f.anime.OnBeginPlayerDeadAnime(); };
    // The defeat begins inside RefleshTurn, while the sequencer is still ending the turn. Ending
    // the turn must not reset the new phase or take away the count the defeat has added.
    f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
    f.RunUntilIdle();
    EXPECT_EQ(f.anime.GetPhase(), Phase::gameover);
    EXPECT_THAT(f.view.GetLog(), ::testing::Not(::testing::Contains("TurnCleanUp")));
    // The turn has given back its count and the defeat keeps one, so input that depends on
    // IsAnimating stays held.
    EXPECT_EQ(f.steps.modal, 1);
    // RunUntilIdle has already finished the defeat once. Two more reports must not show the result
    // again, which the count of 1 below checks.
    f.Finish();
    f.Finish();
    const auto& log = f.view.GetLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "game over result"), 1);
    EXPECT_THAT(std::vector<std::string>(log.end() - 5, log.end()),
                ElementsAre("enemy cue AttackEnd", "RefleshTurn", "sound defeat", "defeat scene", "game over result"));
}

TEST(BattleUIAnimeTest, SlipDamageOnBothSidesPlaysOneSoundAndAnEnemyKilledByItDiesAfterwards) {
    Fixture f;
    f.steps.slip = {2, 4};
    f.steps.onCleanUp = [&] { f.steps.enemyDead = true; };
    f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
    // The three reports end the player's effect, the pause and the enemy's effect. The third also
    // runs the clean-up, where the hook lets the enemy die.
    f.Finish();
    f.Finish();
    f.Finish();
    EXPECT_EQ(f.anime.GetPhase(), Phase::slip_damage);
    f.Finish();
    EXPECT_EQ(f.anime.GetPhase(), Phase::enemy_dying);
    f.Finish();
    const auto& log = f.view.GetLog();
    // Both effects share one phase and one sound, so a single report ends them together.
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound poison_buff"), 1);
    EXPECT_THAT(std::vector<std::string>(log.end() - 7, log.end()),
                ElementsAre("TurnCleanUp", "effect poison_buff by Player on Player",
                            "effect poison_buff by Enemy on Enemy", "sound poison_buff", "enemy cue Dead",
                            "sound defeat", "RefleshTurn"));
}

TEST(BattleUIAnimeTest, WhenBothDieOfPoisonTheEnemysDeathIsNotShown) {
    Fixture f;
    f.steps.slip = {2, 4};
    // Both sides die in the clean-up. The player's death takes precedence: the turn ends directly
    // and leaves what follows to the controller.
    f.steps.onCleanUp = [&] { f.steps.enemyDead = f.steps.playerDead = true; };
    f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
    f.RunUntilIdle();
    EXPECT_THAT(f.view.GetLog(), ::testing::Not(::testing::Contains("enemy cue Dead")));
    EXPECT_EQ(f.view.GetLog().back(), "RefleshTurn");
}

TEST(BattleUIAnimeTest, AnItemShowsItsEffectAndEndsWithoutATurn) {
    Fixture f;
    // The flag true brings the Resist text over the enemy, and no Damage cue is played. An item
    // has no pause and no enemy action, and it ends with RefleshData where a turn ends with
    // RefleshTurn.
    f.anime.OnBeginItemAnime(BATTLE_MOTION::debuff, true);
    EXPECT_EQ(f.anime.GetPhase(), Phase::item_anime);
    EXPECT_TRUE(f.anime.IsItemAnime());
    f.RunUntilIdle();
    EXPECT_THAT(f.view.GetLog(), ElementsAre("effect debuff by Player on Enemy", "sound debuff",
                                             "text Resist over Enemy", "clear coming damage", "RefleshData"));
    EXPECT_EQ(f.steps.modal, 0);
}

TEST(BattleUIAnimeTest, AnItemThatKillsTheEnemyShowsItsDeathThenEndsWithoutATurn) {
    Fixture f;
    // The death is inserted between the item's effect and RefleshData, so the refresh comes after
    // the Dead cue and its sound.
    f.steps.enemyDead = true;
    f.anime.OnBeginItemAnime(BATTLE_MOTION::fire, false);
    f.RunUntilIdle();
    EXPECT_THAT(f.view.GetLog(), ElementsAre("effect fire by Player on Enemy", "sound fire", "enemy cue Damage",
                                             "clear coming damage", "enemy cue Dead", "sound defeat", "RefleshData"));
}

TEST(BattleUIAnimeTest, TheAcceleratedSettingShortensThePauseAndStopsTheShake) {
    struct Case { bool accel; float wait; int32_t speed; bool shakes; };
    for (const Case c : {Case{false, 0.3f, 1, true}, {true, 0.1f, 3, false}}) {
        SCOPED_TRACE(c.accel);
        Fixture f;
        // The setting is changed after the sequencer was built and still takes effect, so it has
        // to be read when needed and not stored at construction.
        f.steps.accel = c.accel;
        EXPECT_FLOAT_EQ(f.anime.GetWaitTime(), c.wait);
        EXPECT_EQ(f.anime.GetAnimeSpeedMultipler(), c.speed);
        f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
        f.RunUntilIdle();
        // One shake is expected at normal speed, from the enemy's slash, and none when
        // accelerated.
        EXPECT_EQ(std::count(f.view.GetLog().begin(), f.view.GetLog().end(), "shake 0.2 0.1"), c.shakes ? 1 : 0);
    }
}

TEST(BattleUIAnimeTest, AFinishReportedWhileIdleDoesNothing) {
    Fixture f;
    f.anime.StepFinished(AnimeStep::playerEffect);
    EXPECT_TRUE(f.view.GetLog().empty());
    EXPECT_EQ(f.steps.modal, 0);
}

// A view whose animations end as soon as they start: on the view call the test names, it reports a
// step before the call has returned, as a zero-length animation or the accelerated setting does.
class InstantView final : public IBattleAnimeView {
public:
    // The inner view has to log first, because Report picks its steps by the newest log line.
    explicit InstantView(HeadlessBattleAnimeView& log) : inner(log) {}

    void ShowText(BattleText text, BattleSide over) override { inner.ShowText(text, over), Report(); }
    void PlayEffect(BattleSide actor, BattleSide on, Defs::BATTLE_MOTION motion) override {
        inner.PlayEffect(actor, on, motion), Report();
    }
    void RemoveEffect(BattleSide actor) override { inner.RemoveEffect(actor), Report(); }
    void PlayEnemyCue(EnemyCue cue) override { inner.PlayEnemyCue(cue), Report(); }
    void PlayMotionSound(Defs::BATTLE_MOTION motion) override { inner.PlayMotionSound(motion), Report(); }
    void PlayDodgeSound() override { inner.PlayDodgeSound(), Report(); }
    void PlayDefeatSound() override { inner.PlayDefeatSound(), Report(); }
    void ShakeCamera(float duration, float magnitude) override { inner.ShakeCamera(duration, magnitude), Report(); }
    void ClearComingDamageMarks() override { inner.ClearComingDamageMarks(), Report(); }
    void Wait(float seconds) override { inner.Wait(seconds), Report(); }
    void StartDefeatScene() override { inner.StartDefeatScene(), Report(); }
    void ShowGameOverResult() override { inner.ShowGameOverResult(), Report(); }

    // What to report after the view call whose log line is the key; a line may report several.
    std::vector<std::pair<std::string, AnimeStep>> reports;
    // The sequencer needs its view at construction, so this pointer can be set only afterwards. It
    // has to be set before a view call matches an entry in reports.
    BattleUIAnime* anime = nullptr;

private:
    void Report() {
        // The line is copied because StepFinished may add to the log, and a reference into the
        // vector could then dangle while the loop is still comparing.
        const std::string last = inner.GetLog().back();
        for (const auto& [line, step] : reports)
            if (line == last) anime->StepFinished(step);
    }
    HeadlessBattleAnimeView& inner;
};

// The log of a full turn reported step by step by a slow view, with the controller's blow (applied
// after the start returns, as BattleManager::UpdateTurn does) noted where it lands.
std::vector<std::string> SlowTurnLog() {
    // This log is the yardstick for the instant and the faulty reports below: however the reports
    // arrive, they have to give the same lines in the same order.
    Fixture f;
    f.anime.OnBeginUpdateTurn(PLAYER_SLASH);
    f.view.Note("PlayerBlow");
    f.RunUntilIdle();
    return f.view.GetLog();
}

TEST(BattleUIAnimeTest, StepsEndedWithinTheViewCallKeepTheOrderAndThePlayersBlowLandsBeforeTheEnemyActs) {
    HeadlessBattleAnimeView log;
    FakeSteps steps{log};
    InstantView view{log};
    BattleUIAnime anime{view, steps, steps, steps};
    view.anime = &anime;
    // The keys cover the three steps of a turn. Delivering the first report starts the pause,
    // whose view call reports its own end, and so on up to the enemy's effect.
    view.reports = {{"effect slash by Player on Enemy", AnimeStep::playerEffect},
                    {"wait 0.3", AnimeStep::pause},
                    {"effect slash by Enemy on Player", AnimeStep::enemyEffect}};
    anime.OnBeginUpdateTurn(PLAYER_SLASH);
    // The start has returned with its report held: nothing of the enemy yet.
    EXPECT_EQ(anime.GetPhase(), Phase::ally_attacking);
    // The blow is noted between the start and the delivery. Had the held report been acted on
    // inside OnBeginUpdateTurn, EnemyTurn would stand before PlayerBlow and the comparison with
    // the slow log would fail.
    log.Note("PlayerBlow");
    // One call has to work through the whole chain, including reports that arrive while earlier
    // ones are being delivered.
    anime.DeliverQueued();
    EXPECT_EQ(anime.GetPhase(), Phase::none);
    EXPECT_EQ(anime.IgnoredReports(), 0);
    EXPECT_EQ(log.GetLog(), SlowTurnLog());
    EXPECT_EQ(steps.modal, 0);
}

TEST(BattleUIAnimeTest, StaleDuplicateAndMismatchedReportsAreIgnoredAndLeaveTheOrderUnchanged) {
    Fixture f;
    MemoryLog diagnostics;
    // This second sequencer shares the fixture's view and steps but has a log for diagnostics; the
    // fixture's own one stays idle.
    BattleUIAnime anime{f.view, f.steps, f.steps, f.steps, &diagnostics};
    anime.StepFinished(AnimeStep::pause);  // stale: nothing is under way
    anime.OnBeginUpdateTurn(PLAYER_SLASH);
    f.view.Note("PlayerBlow");
    anime.StepFinished(AnimeStep::enemyEffect);  // not what the player's effect phase waits for
    anime.StepFinished(AnimeStep::playerEffect);
    anime.StepFinished(AnimeStep::playerEffect);  // a second report of the same effect
    EXPECT_EQ(anime.GetPhase(), Phase::waiting);
    anime.StepFinished(AnimeStep::pause);
    anime.StepFinished(AnimeStep::pause);  // duplicate, now in the enemy's phase
    anime.StepFinished(AnimeStep::enemyEffect);
    anime.StepFinished(AnimeStep::enemyEffect);  // late: the turn is over
    EXPECT_EQ(anime.GetPhase(), Phase::none);
    EXPECT_EQ(f.view.GetLog(), SlowTurnLog());
    // The five are the pause while idle, the early enemyEffect, the second playerEffect, the
    // second pause and the late enemyEffect. The three accepted reports are not counted.
    EXPECT_EQ(anime.IgnoredReports(), 5);
    EXPECT_EQ(f.steps.modal, 0);
    EXPECT_THAT(diagnostics.Lines(), ::testing::Contains(::testing::HasSubstr("ignored the end of enemyEffect in phase ally_attacking")));
}

TEST(BattleUIAnimeTest, TheDefeatReportedWithinItsStartShowsTheResultOnceAfterTheStartReturns) {
    HeadlessBattleAnimeView log;
    FakeSteps steps{log};
    InstantView view{log};
    BattleUIAnime anime{view, steps, steps, steps};
    view.anime = &anime;
    // The result's own view call reports cameraFall again, so showing it could set off a second
    // showing if the step were accepted twice.
    view.reports = {{"defeat scene", AnimeStep::cameraFall}, {"game over result", AnimeStep::cameraFall}};
    anime.OnBeginPlayerDeadAnime();
    EXPECT_THAT(log.GetLog(), ElementsAre("sound defeat", "defeat scene"));
    anime.DeliverQueued();
    // This is one more late report, after the result has been shown; neither it nor the one from
    // inside the view call may add a line.
    anime.StepFinished(AnimeStep::cameraFall);
    EXPECT_THAT(log.GetLog(), ElementsAre("sound defeat", "defeat scene", "game over result"));
    EXPECT_EQ(steps.modal, 1);
}

}  // namespace
}  // namespace qb
