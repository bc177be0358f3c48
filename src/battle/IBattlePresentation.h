#pragma once

#include <cstdint>
#include <map>

#include "battle/BattleSide.h"
#include "battle/ICharacterRescueListener.h"
#include "rules/Defs.h"

namespace qb {

struct Attack;
class Character;
class DamageForeseeData;
class Enemy;

// What the battle controller tells the battle screens. The controller applies every action at once;
// how a step is shown, and how long it takes, is the presentation's. It calls the controller back
// (EnemyTurn, TurnCleanUp, RefleshTurn, RefleshData) as the steps of a turn end.
class IBattlePresentation : public ICharacterRescueListener {
public:
    using Previews = std::map<int32_t, DamageForeseeData>;

    // Shows the enemy and the fight button, hides the doors.
    virtual void OnEnterBattle(const Enemy& enemy) = 0;
    // Hides the enemy and the fight button, shows the doors.
    virtual void OnLeaveBattle() = 0;

    // The player's action has been applied; show it (one running modal animation until its turn ends).
    virtual void OnBeginUpdateTurn(const DamageForeseeData& battleMotionPlayer) = 0;
    // An item has been used; show it (one running modal animation until it ends).
    virtual void OnBeginItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted) = 0;
    // The player is dead; show the defeat.
    virtual void OnBeginPlayerDeadAnime() = 0;
    // An effect of an action was resisted: the mark over the side that resisted.
    virtual void CallRegistEffect(BattleSide over) = 0;

    // The coming-damage mark of the player panel; 0 clears it.
    virtual void SetHPDecrease(int32_t value) = 0;
    // The previews of the skill buttons (key slot + 1) and of the fight button (key 0).
    virtual void SetSkillPreviews(const Previews& previews) = 0;
    virtual void ClearSkillPreviews() = 0;
    virtual void SetForeseeData(const Previews& previews) = 0;
    virtual void ClearForeseeData() = 0;
    // The effect icons of one combatant.
    virtual void RefreshEffectIcons(const Character& character, BattleSide side) = 0;
    // The resistance panels with the enemy's coming attack (none when it cannot act), or cleared.
    virtual void SetRegistNextAttack(const Attack* attack) = 0;
    virtual void ClearRegistNextAttack() = 0;
};

}  // namespace qb
