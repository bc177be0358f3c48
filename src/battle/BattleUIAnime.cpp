/*
 * Carries a turn's presentation from phase to phase. A start plays the first effect and sets the
 * phase; from then on a report goes through StepFinished and Deliver to Advance, which picks the
 * next transition. The transitions have the controller run the enemy's action and the turn's
 * clean-up when they are due, and choose their branch by its death flags. A turn without deaths
 * goes ally_attacking, waiting, enemy_attacking, slip_damage, none, leaving out the phases that
 * have nothing to show.
 */
#include "battle/BattleUIAnime.h"

#include <string>

#include "host/services/ILog.h"

namespace qb {

namespace {
constexpr float WAIT_TIME = 0.3f;
constexpr float WAIT_TIME_ACCEL = 0.1f;
constexpr int32_t ANIME_SPEED_ACCEL = 3;
constexpr float SHAKE_DURATION = 0.2f;
constexpr float SHAKE_MAGNITUDE = 0.1f;
}  // namespace

// The names are indexed by the enumerator's number, so their order has to follow Phase: item_anime
// is 6 and reads names[6]. A new phase needs its name at the same position.
std::string_view ToString(BattleUIAnime::Phase phase) {
    constexpr std::string_view names[] = {"none",        "ally_attacking", "waiting",    "enemy_attacking",
                                          "enemy_dying", "gameover",       "item_anime", "slip_damage"};
    return names[static_cast<int32_t>(phase)];
}

std::string_view ToString(AnimeStep step) {
    constexpr std::string_view names[] = {"playerEffect", "pause",      "enemyEffect", "slipDamageEffect",
                                          "enemyDeath",   "cameraFall", "itemEffect"};
    return names[static_cast<int32_t>(step)];
}

// While the call runs callDepth is above zero, which makes StepFinished queue instead of act. If
// the call throws, the reports gathered so far are dropped, so that none of them is delivered to a
// later step.
template <typename Call>
void BattleUIAnime::Guarded(Call call, bool deliverAfter) {
    ++callDepth;
    try {
        call();
    } catch (...) {
        --callDepth;
        queued.clear();
        throw;
    }
    --callDepth;
    if (callDepth == 0 && deliverAfter) DeliverQueued();
}

void BattleUIAnime::DeliverQueued() {
    // Each report is checked against the phase the one before it left.
    while (callDepth == 0 && !queued.empty()) {
        // Taken off the queue before delivery: Deliver can come back into DeliverQueued through
        // Guarded and would find the same report again.
        const AnimeStep next = queued.front();
        queued.pop_front();
        Deliver(next);
    }
}

void BattleUIAnime::OnBeginUpdateTurn(const ShownAction& playerAction) {
    Guarded([&] {
        modal.AddModalAnime();
        StartBattleAnime(playerAction);
    }, false);
}

void BattleUIAnime::OnBeginItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted) {
    Guarded([&] {
        modal.AddModalAnime();
        StartItemAnime(battleMotion, isRegisted);
    }, false);
}

void BattleUIAnime::OnBeginPlayerDeadAnime() {
    Guarded([&] {
        modal.AddModalAnime();
        StartPlayerDeadAnime();
    }, false);
}

std::optional<AnimeStep> BattleUIAnime::Awaited() const {
    switch (phase) {
        case Phase::none: return std::nullopt;
        case Phase::ally_attacking: return AnimeStep::playerEffect;
        case Phase::waiting: return AnimeStep::pause;
        case Phase::enemy_attacking: return AnimeStep::enemyEffect;
        case Phase::slip_damage: return AnimeStep::slipDamageEffect;
        case Phase::enemy_dying: return AnimeStep::enemyDeath;
        case Phase::item_anime: return AnimeStep::itemEffect;
        case Phase::gameover: return AnimeStep::cameraFall;
    }
    return std::nullopt;
}

void BattleUIAnime::StepFinished(AnimeStep step) {
    if (callDepth > 0) {
        queued.push_back(step);
        return;
    }
    // Held reports came first, so they go first. After a start, a held playerEffect moves the
    // phase to waiting, and a pause reported now then matches; the other way round the pause would
    // be ignored.
    DeliverQueued();
    Deliver(step);
}

void BattleUIAnime::Deliver(AnimeStep step) {
    if (phase == Phase::gameover && gameOverResultShown) return;
    if (Awaited() != step) {
        ++ignoredReports;
        if (log) {
            log->Warning("[BattleUIAnime] ignored the end of " + std::string(ToString(step)) + " in phase " +
                         std::string(ToString(phase)));
        }
        return;
    }
    Guarded([&] { Advance(); }, true);
}

void BattleUIAnime::Advance() {
    switch (phase) {
        case Phase::none: return;
        case Phase::ally_attacking:
            view.RemoveEffect(BattleSide::Player);
            ToWaiting();
            return;
        case Phase::waiting: ToEnemyTurn(); return;
        case Phase::enemy_attacking:
            // Closes the AttackBegin cue that ToEnemyTurn gave under the same condition;
            // enemyAttackMotion does not change in between.
            if (IsAttack(false)) view.PlayEnemyCue(EnemyCue::AttackEnd);
            view.RemoveEffect(BattleSide::Enemy);
            ToNextTurn();
            return;
        case Phase::slip_damage: OnSlipDamageEffectEnd(); return;
        case Phase::enemy_dying:
            // Both a turn and an item can lead to enemy_dying. isItemAnime remembers which, and so
            // whether the controller gets RefleshTurn or RefleshData; a dead player takes the
            // turn's end in either case.
            if (!steps.IsPlayerDead() && isItemAnime)
                EndItemAnime();
            else
                EndBattleAnime();
            return;
        case Phase::item_anime:
            view.RemoveEffect(BattleSide::Player);
            if (steps.IsEnemyDead())
                ToEnemyDead();
            else
                EndItemAnime();
            return;
        case Phase::gameover:
            if (!gameOverResultShown) {
                gameOverResultShown = true;
                view.ShowGameOverResult();
            }
            return;
    }
}

void BattleUIAnime::StartBattleAnime(const ShownAction& playerAction) {
    playerAttackMotion = playerAction.motion;
    phase = Phase::ally_attacking;
    // A value left over from an earlier item would send this turn's enemy death to EndItemAnime.
    isItemAnime = false;
    // No effect is started for an action that cannot happen, so there is no playerEffect to wait
    // for and the phase moves straight to the pause.
    if (playerAction.outcome == ShownAction::Outcome::CannotAct) {
        view.ShowText(BattleText::Unmovable, BattleSide::Player);
        ToWaiting();
        return;
    }
    ShowOutcomeText(playerAction, BattleSide::Enemy);
    PlayActionEffect(BattleSide::Player, playerAttackMotion);
    if (playerAction.outcome == ShownAction::Outcome::Missed)
        view.PlayDodgeSound();
    else
        view.PlayMotionSound(playerAttackMotion);
    // The enemy flinches at an attack motion even when it dodged.
    if (IsAttack(true)) view.PlayEnemyCue(EnemyCue::Damage);
    view.ClearComingDamageMarks();
}

void BattleUIAnime::StartItemAnime(Defs::BATTLE_MOTION battleMotionPlayer, bool isRegisted) {
    phase = Phase::item_anime;
    playerAttackMotion = battleMotionPlayer;
    enemyAttackMotion = Defs::BATTLE_MOTION::none;
    PlayActionEffect(BattleSide::Player, playerAttackMotion);
    view.PlayMotionSound(playerAttackMotion);
    if (IsAttack(true)) view.PlayEnemyCue(EnemyCue::Damage);
    if (isRegisted) view.ShowText(BattleText::Resist, BattleSide::Enemy);
    view.ClearComingDamageMarks();
    isItemAnime = true;
}

void BattleUIAnime::StartPlayerDeadAnime() {
    phase = Phase::gameover;
    view.PlayDefeatSound();
    view.StartDefeatScene();
}

void BattleUIAnime::ToWaiting() {
    phase = Phase::waiting;
    view.Wait(GetWaitTime());
}

void BattleUIAnime::ToEnemyTurn() {
    // An enemy killed by the player's action does not act, and the turn ends after its death cue
    // without RunTurnCleanUp.
    if (steps.IsEnemyDead()) {
        ToEnemyDead();
        return;
    }
    const ShownAction enemyAction = steps.RunEnemyTurn();
    enemyAttackMotion = enemyAction.motion;
    if (enemyAction.outcome == ShownAction::Outcome::CannotAct) {
        view.ShowText(BattleText::Unmovable, BattleSide::Enemy);
        ToNextTurn();
        return;
    }
    ShowOutcomeText(enemyAction, BattleSide::Player);
    // Without a motion no effect is started, so there is no end to wait for.
    if (enemyAttackMotion == Defs::BATTLE_MOTION::none) {
        ToNextTurn();
        return;
    }
    PlayActionEffect(BattleSide::Enemy, enemyAttackMotion);
    if (enemyAction.outcome == ShownAction::Outcome::Missed)
        view.PlayDodgeSound();
    else
        view.PlayMotionSound(enemyAttackMotion);
    // The effect has already been started here. Should the view report its end from within
    // PlayEffect, the report waits in the queue until Advance has returned, and then finds this
    // phase.
    phase = Phase::enemy_attacking;
    if (IsAttack(false)) {
        if (!settings.IsBattleAnimeAccel()) view.ShakeCamera(SHAKE_DURATION, SHAKE_MAGNITUDE);
        view.PlayEnemyCue(EnemyCue::AttackBegin);
    }
}

void BattleUIAnime::ToNextTurn() {
    // A player killed by the enemy's action ends the turn here, before any slip damage is worked
    // out.
    if (steps.IsPlayerDead())
        EndBattleAnime();
    else
        ToSlipDamage();
}

void BattleUIAnime::ToSlipDamage() {
    const SlipDamages slip = steps.RunTurnCleanUp();
    // With damages of 3 and 0 one poison effect plays, on the player; with 0 and 0 the phase is
    // not entered. When both sides are hit, the first report ends the phase for both and a second
    // one is ignored.
    if (slip.playerDamage == 0 && slip.enemyDamage == 0) {
        EndBattleAnime();
        return;
    }
    phase = Phase::slip_damage;
    view.RemoveEffect(BattleSide::Player);
    view.RemoveEffect(BattleSide::Enemy);
    if (slip.playerDamage > 0) view.PlayEffect(BattleSide::Player, BattleSide::Player, Defs::BATTLE_MOTION::poison_buff);
    if (slip.enemyDamage > 0) view.PlayEffect(BattleSide::Enemy, BattleSide::Enemy, Defs::BATTLE_MOTION::poison_buff);
    view.PlayMotionSound(Defs::BATTLE_MOTION::poison_buff);
}

void BattleUIAnime::ToEnemyDead() {
    view.PlayEnemyCue(EnemyCue::Dead);
    phase = Phase::enemy_dying;
    view.PlayDefeatSound();
}

void BattleUIAnime::OnSlipDamageEffectEnd() {
    view.RemoveEffect(BattleSide::Player);
    view.RemoveEffect(BattleSide::Enemy);
    // When slip damage kills both, the player's death takes precedence: the enemy's death is not
    // shown and the turn ends at once.
    if (!steps.IsPlayerDead() && steps.IsEnemyDead())
        ToEnemyDead();
    else
        EndBattleAnime();
}

void BattleUIAnime::EndBattleAnime() {
    // The phase is idle before the controller is called: ending the turn may start the defeat.
    phase = Phase::none;
    // Given back before the controller runs, because a start made from inside RefleshTurn adds a
    // count of its own.
    modal.RemoveModalAnime();
    steps.RefleshTurn();
}

// The item path gets here without the enemy's action or the clean-up having run, so the controller
// refreshes its data and does not end a turn.
void BattleUIAnime::EndItemAnime() {
    phase = Phase::none;
    modal.RemoveModalAnime();
    steps.RefleshData();
}

bool BattleUIAnime::IsAttack(bool isPlayer) const {
    return Defs::IsAttackMotion(isPlayer ? playerAttackMotion : enemyAttackMotion);
}

bool BattleUIAnime::IsOnSelf(bool isPlayer) const {
    return Defs::IsOnSelfMotion(isPlayer ? playerAttackMotion : enemyAttackMotion);
}

float BattleUIAnime::GetWaitTime() const { return settings.IsBattleAnimeAccel() ? WAIT_TIME_ACCEL : WAIT_TIME; }

int32_t BattleUIAnime::GetAnimeSpeedMultipler() const { return settings.IsBattleAnimeAccel() ? ANIME_SPEED_ACCEL : 1; }

void BattleUIAnime::PlayActionEffect(BattleSide actor, Defs::BATTLE_MOTION motion) {
    const BattleSide on = Defs::IsOnSelfMotion(motion) ? actor : Opponent(actor);
    view.PlayEffect(actor, on, motion);
}

// A miss takes precedence over a block. CannotAct shows nothing here, as both callers give it its
// own text and return first.
void BattleUIAnime::ShowOutcomeText(const ShownAction& action, BattleSide target) {
    if (action.outcome == ShownAction::Outcome::Missed)
        view.ShowText(BattleText::Dodge, target);
    else if (action.outcome == ShownAction::Outcome::Succeeded && action.blocked)
        view.ShowText(BattleText::Block, target);
}

}  // namespace qb
