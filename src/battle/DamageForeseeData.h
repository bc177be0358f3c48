#pragma once

#include <cstdint>
#include <optional>

#include "battle/Attack.h"
#include "rules/Defs.h"
#include "rules/SkillParameter.h"

namespace qb {

class Character;
class IRandomSource;
class Skill;

// The preview of one action of an attacker against a defender. Building it decides the action in
// advance: it consumes the attacker's reset effects, clears its buffs or good statuses, draws the
// on-hit effects of its equipment and draws whether the action hits.
class DamageForeseeData {
public:
    enum class AttackCondition : int32_t { Succeeded = 0, Missed = 1, CannotAct = 2 };

    // A preview that reads CannotAct.
    DamageForeseeData() = default;
    // skill is null for a normal attack and for every enemy action.
    DamageForeseeData(Character& attacker, Character& defender, const Skill* skill, IRandomSource& random);

    // The attack of a skill: its power scales with the user's ATK or DEF.
    static Attack CreateSkillAttack(const Character& chara, const SkillParameter& skill);

    AttackCondition GetAttackCondition() const;
    Defs::BATTLE_MOTION GetMotion() const;

    bool canAct = false;
    int32_t damageAmount = 0;
    // May be negative: a dodge rate above 100 makes every action miss.
    int32_t accuracyPercentage = 0;
    bool attackSucceeded = false;
    std::optional<Attack> attack;
    // Surely hits and its damage reaches the defender's HP.
    bool lethal = false;

private:
    static void ConsumeResetEffects(Character& attacker);
};

}  // namespace qb
