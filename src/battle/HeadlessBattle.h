#pragma once

#include <cstdint>

#include "battle/BattleManager.h"
#include "battle/HeadlessBattlePresentation.h"
#include "battle/IBattlePlayerSource.h"
#include "battle/IModalAnimeCounter.h"

namespace qb {

// Presses the battle's buttons for code (tests, the command line, bots): each press runs the whole
// turn through the headless presentation before it returns. A press is refused exactly when the
// screen's button would refuse it.
class HeadlessBattle {
public:
    enum class Outcome : int32_t { none = 0, ongoing = 1, won = 2, lost = 3 };

    HeadlessBattle(BattleManager& battleManager, HeadlessBattlePresentation& presentation,
                   const IModalAnimeCounter& modal, IBattlePlayerSource& playerSource)
        : battle(battleManager), ui(presentation), modalCounter(modal), player(playerSource) {}

    // Starts the battle against this enemy.
    void Start(std::shared_ptr<Enemy> enemy);

    // The fight button: accepted while a battle runs, the player lives and no modal animation runs.
    bool CanPressFight() const;
    bool PressFight();
    // A skill button: also needs a valid skill with uses left, a player able to act and no silence.
    // Counts the use before the turn.
    bool CanPressSkill(int32_t slot);
    bool PressSkill(int32_t slot);
    // Presses fight until the battle is over or maxTurns turns have passed.
    Outcome FightUntilOver(int32_t maxTurns);

    // ongoing while an enemy is fought, lost once the player is dead, won after the battle ended with
    // the player alive, none before a battle has started.
    Outcome GetOutcome() const;

private:
    BattleManager& battle;
    HeadlessBattlePresentation& ui;
    const IModalAnimeCounter& modalCounter;
    IBattlePlayerSource& player;
    bool started = false;  // a battle has begun through Start
};

}  // namespace qb
