#pragma once

#include <cstdint>
#include <string_view>

#include "battle/IBattleAnimeSettings.h"
#include "battle/IBattleAnimeView.h"
#include "battle/IBattleTurnSteps.h"
#include "battle/IModalAnimeCounter.h"
#include "battle/ShownAction.h"

namespace qb {

// The step sequencer of a battle's presentation: which step of a turn is being shown, and what comes
// next. It keeps no time: the view starts each animation and reports its end with StepFinished, so a
// headless view and the animated screens share this order and differ only in how long a step lasts.
// Each of the three starts counts one modal animation and is paired with exactly one end call to the
// controller, except the defeat, which keeps its count for the rest of the run.
class BattleUIAnime {
public:
    enum class Phase : int32_t {
        none = 0, ally_attacking = 1, waiting = 2, enemy_attacking = 3, enemy_dying = 4, gameover = 5,
        item_anime = 6, slip_damage = 7
    };

    BattleUIAnime(IBattleAnimeView& animeView, IBattleTurnSteps& turnSteps, IModalAnimeCounter& modalCounter,
                  const IBattleAnimeSettings& animeSettings)
        : view(animeView), steps(turnSteps), modal(modalCounter), settings(animeSettings) {}

    // The three starts of the battle screen: each counts one running modal animation first.
    void OnBeginUpdateTurn(const ShownAction& playerAction);
    void OnBeginItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted);
    void OnBeginPlayerDeadAnime();

    // What the current phase waits for has ended; the sequencer moves to its next step. Does nothing
    // while idle, and once the defeat's result panel has been shown.
    void StepFinished();

    void StartBattleAnime(const ShownAction& playerAction);
    void StartItemAnime(Defs::BATTLE_MOTION battleMotionPlayer, bool isRegisted);
    void StartPlayerDeadAnime();
    void ToWaiting();
    void ToEnemyTurn();
    void ToNextTurn();
    void ToSlipDamage();
    void ToEnemyDead();
    void OnSlipDamageEffectEnd();
    void EndBattleAnime();
    void EndItemAnime();

    bool IsAttack(bool isPlayer) const;
    bool IsOnSelf(bool isPlayer) const;
    float GetWaitTime() const;
    int32_t GetAnimeSpeedMultipler() const;

    Phase GetPhase() const { return phase; }
    bool IsItemAnime() const { return isItemAnime; }
    Defs::BATTLE_MOTION GetPlayerAttackMotion() const { return playerAttackMotion; }
    Defs::BATTLE_MOTION GetEnemyAttackMotion() const { return enemyAttackMotion; }

private:
    // Plays the acting side's effect where its motion belongs: on itself for on-self motions, else on
    // the opponent.
    void PlayActionEffect(BattleSide actor, Defs::BATTLE_MOTION motion);
    // The floating texts of an action's outcome, shown over the side that received it.
    void ShowOutcomeText(const ShownAction& action, BattleSide target);

    IBattleAnimeView& view;
    IBattleTurnSteps& steps;
    IModalAnimeCounter& modal;
    const IBattleAnimeSettings& settings;

    bool isItemAnime = false;
    Phase phase = Phase::none;
    Defs::BATTLE_MOTION playerAttackMotion = Defs::BATTLE_MOTION::none;
    Defs::BATTLE_MOTION enemyAttackMotion = Defs::BATTLE_MOTION::none;
    bool gameOverResultShown = false;
};

std::string_view ToString(BattleUIAnime::Phase phase);

}  // namespace qb
