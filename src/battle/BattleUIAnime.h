#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "battle/IBattleAnimeSettings.h"
#include "battle/IBattleAnimeView.h"
#include "battle/IBattleTurnSteps.h"
#include "battle/IModalAnimeCounter.h"
#include "battle/ShownAction.h"

namespace qb {

class ILog;

// What a view reports as finished: the animation or pause one phase of the sequencer waits for.
enum class AnimeStep : int32_t {
    playerEffect = 0,      // the player's action effect
    pause = 1,             // the pause between the player's action and the enemy's
    enemyEffect = 2,       // the enemy's action effect
    slipDamageEffect = 3,  // the poison effects of the turn's end
    enemyDeath = 4,        // the enemy's death cue
    cameraFall = 5,        // the defeat scene's camera fall
    itemEffect = 6,        // an item's effect
};

std::string_view ToString(AnimeStep step);

// The step sequencer of a battle's presentation: which step of a turn is being shown, and what comes
// next. It keeps no time: the view starts each animation and reports its end with StepFinished, so a
// headless view and the animated screens share this order and differ only in how long a step lasts.
// Each of the three starts counts one modal animation and is paired with exactly one end call to the
// controller, except the defeat, which keeps its count for the rest of the run.
// A view says which step ended. A report that is not what the current phase waits for (a late one of
// an earlier step, a second one of the same step) is ignored and logged. A report made while the
// sequencer is still inside one of its own calls (a view that ends an animation as soon as it starts
// it) waits until that call has returned, so a step never runs inside the step before it. One made
// during a start waits longer, until DeliverQueued or the next report: the controller calls a start
// before it applies the player's action, so the enemy never acts before the player's blow has landed.
class BattleUIAnime {
public:
    enum class Phase : int32_t {
        none = 0, ally_attacking = 1, waiting = 2, enemy_attacking = 3, enemy_dying = 4, gameover = 5,
        item_anime = 6, slip_damage = 7
    };

    BattleUIAnime(IBattleAnimeView& animeView, IBattleTurnSteps& turnSteps, IModalAnimeCounter& modalCounter,
                  const IBattleAnimeSettings& animeSettings, ILog* diagnostics = nullptr)
        : view(animeView), steps(turnSteps), modal(modalCounter), settings(animeSettings), log(diagnostics) {}

    // The three starts of the battle screen: each counts one running modal animation first.
    void OnBeginUpdateTurn(const ShownAction& playerAction);
    void OnBeginItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted);
    void OnBeginPlayerDeadAnime();

    // `step` has ended. When it is what the current phase waits for, the sequencer moves to its next
    // step; otherwise the report is ignored (and logged). Does nothing once the defeat's result panel
    // has been shown.
    void StepFinished(AnimeStep step);
    // The reports held since a start, carried out in the order they came; the front end calls it at
    // the start of each frame (the headless presentation before it reports its own steps).
    void DeliverQueued();
    // What the current phase waits for; none while idle.
    std::optional<AnimeStep> Awaited() const;
    // Reports that were ignored since the sequencer was made.
    int32_t IgnoredReports() const { return ignoredReports; }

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
    // Runs one of the sequencer's own calls; reports made during it are carried out after it.
    template <typename Call>
    void Guarded(Call call, bool deliverAfter);
    void Deliver(AnimeStep step);
    void Advance();

    // Plays the acting side's effect where its motion belongs: on itself for on-self motions, else on
    // the opponent.
    void PlayActionEffect(BattleSide actor, Defs::BATTLE_MOTION motion);
    // The floating texts of an action's outcome, shown over the side that received it.
    void ShowOutcomeText(const ShownAction& action, BattleSide target);

    IBattleAnimeView& view;
    IBattleTurnSteps& steps;
    IModalAnimeCounter& modal;
    const IBattleAnimeSettings& settings;
    ILog* log;

    bool isItemAnime = false;
    Phase phase = Phase::none;
    Defs::BATTLE_MOTION playerAttackMotion = Defs::BATTLE_MOTION::none;
    Defs::BATTLE_MOTION enemyAttackMotion = Defs::BATTLE_MOTION::none;
    bool gameOverResultShown = false;
    int32_t callDepth = 0;
    std::deque<AnimeStep> queued;
    int32_t ignoredReports = 0;
};

std::string_view ToString(BattleUIAnime::Phase phase);

}  // namespace qb
