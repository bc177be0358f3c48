#pragma once

#include <cstdint>
#include <string_view>

#include "battle/BattleSide.h"
#include "rules/Defs.h"

namespace qb {

// The floating texts of a battle.
enum class BattleText : int32_t { Dodge = 0, Unmovable = 1, Resist = 2, Block = 3, Revive = 4, Immortal = 5 };

// The cues of the enemy picture.
enum class EnemyCue : int32_t { Damage = 0, AttackBegin = 1, AttackEnd = 2, Dead = 3 };

constexpr std::string_view ToString(BattleText text) {
    constexpr std::string_view names[] = {"Dodge", "Unmovable", "Resist", "Block", "Revive", "Immortal"};
    return names[static_cast<int32_t>(text)];
}
constexpr std::string_view ToString(EnemyCue cue) {
    constexpr std::string_view names[] = {"Damage", "AttackBegin", "AttackEnd", "Dead"};
    return names[static_cast<int32_t>(cue)];
}

// What the battle step sequencer asks to be shown. An implementation only starts things; when the
// thing the current phase waits for has ended (an effect, the pause, the enemy's death, the defeat),
// it tells the sequencer with BattleUIAnime::StepFinished. A headless one shows nothing and lets the
// driver report every step as finished at once.
class IBattleAnimeView {
public:
    virtual ~IBattleAnimeView() = default;

    // A floating text over one side.
    virtual void ShowText(BattleText text, BattleSide over) = 0;
    // The action effect of the acting side, played on the given side; it replaces that actor's
    // previous effect.
    virtual void PlayEffect(BattleSide actor, BattleSide on, Defs::BATTLE_MOTION motion) = 0;
    virtual void RemoveEffect(BattleSide actor) = 0;
    // A cue of the enemy picture, played at battle speed.
    virtual void PlayEnemyCue(EnemyCue cue) = 0;
    virtual void PlayMotionSound(Defs::BATTLE_MOTION motion) = 0;
    virtual void PlayDodgeSound() = 0;
    virtual void PlayDefeatSound() = 0;
    virtual void ShakeCamera(float duration, float magnitude) = 0;
    // The coming-damage marks of both combatant panels.
    virtual void ClearComingDamageMarks() = 0;
    // The pause between the player's action and the enemy's.
    virtual void Wait(float seconds) = 0;
    // The defeat: the defeat music, the screen fading out and the camera's fall.
    virtual void StartDefeatScene() = 0;
    // The result panel shown once the defeat scene has played.
    virtual void ShowGameOverResult() = 0;
};

}  // namespace qb
