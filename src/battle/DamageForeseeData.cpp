/*
 * Works out one action before it is shown or applied. The constructor does it all in a fixed
 * order: spend the reset effects, stop if the attacker cannot act, build the attack, compute its
 * damage, then draw the hit. The results stay in public members, and the getters condense them for
 * the caller. The order matters because effects feed the stats and the draws share one random
 * source.
 */
#include "battle/DamageForeseeData.h"

#include <algorithm>

#include "battle/Character.h"
#include "host/services/IRandomSource.h"
#include "player/Skill.h"
#include "rules/InputWrongException.h"
#include "rules/NotImplementedError.h"

namespace qb {

DamageForeseeData::DamageForeseeData(Character& attacker, Character& defender, const Skill* skill,
                                     IRandomSource& random) {
    // Runs before the check for acting, so an attacker that cannot act still spends its reset
    // effects; the other members then keep their defaults and the attack stays empty.
    ConsumeResetEffects(attacker);
    if (!attacker.canAct()) return;
    canAct = true;
    // A dodge rate of 20 against an accuracy of 90 gives 80 * 90 / 100 = 72, so below a draw of 71
    // hits and 72 misses.
    accuracyPercentage = (100 - defender.GetDodgeRate()) * attacker.GetAccuracy() / 100;
    if (skill != nullptr) {
        // A skill slot without a record cannot be used; asking is a broken invariant.
        if (skill->GetSkillParameter() == nullptr) throw InputWrongException();
        attack = CreateSkillAttack(attacker, *skill->GetSkillParameter());
    } else {
        attack = attacker.CreateAttack(random);
    }
    damageAmount = defender.CalcDamage(*attack);
    attackSucceeded = true;
    // A pure self-buff cannot miss, and draws nothing.
    if (attack->strength > 0 || !attack->additionalEffectToOpponent.empty())
        attackSucceeded = random.Range(0, 100) < accuracyPercentage;
    lethal = accuracyPercentage == 100 && damageAmount >= defender.GetHP();
}

void DamageForeseeData::ConsumeResetEffects(Character& attacker) {
    // Both flags are read before the erase, which may remove the very effects they ask about. A
    // reset effect with more than one turn left survives the erase, yet its clearing is still done
    // now.
    const bool resetBuffs = attacker.IsEffect(Defs::EFFECTS::resetBuffs);
    const bool resetGoodStatus = attacker.IsEffect(Defs::EFFECTS::resetGoodStatus);
    std::erase_if(attacker.GetEffects(), [](const Effect& e) {
        return (e.effecttype == Defs::EFFECTS::damage || e.effecttype == Defs::EFFECTS::resetBuffs ||
                e.effecttype == Defs::EFFECTS::resetGoodStatus) &&
               e.GetEffectTime() <= 1;
    });
    if (resetGoodStatus) attacker.clearGoodStatus();
    if (resetBuffs) attacker.clearBuff();
}

Attack DamageForeseeData::CreateSkillAttack(const Character& chara, const SkillParameter& skill) {
    int32_t base = 0;
    switch (skill.RefAbility) {
        case Defs::SKILL_ATTACK_REF_ABILITY::standard_atk: base = chara.GetAtk(); break;
        case Defs::SKILL_ATTACK_REF_ABILITY::standard_def: base = chara.GetDef(); break;
        default:
            throw NotImplementedError("DamageForeseeData::CreateSkillAttack: RefAbility " +
                                      std::to_string(static_cast<int32_t>(skill.RefAbility)) + " has no rule");
    }
    // The division comes last and drops the fraction: 35 at power 150 gives 52.
    return Attack(base * skill.Power / 100, skill.Element, skill.EffectToOpponent, skill.EffectToSelf, skill.Motion,
                  skill.Power > 0);
}

DamageForeseeData::AttackCondition DamageForeseeData::GetAttackCondition() const {
    // Tested first, because a character that cannot act also has attackSucceeded false and would
    // read as a miss.
    if (!canAct) return AttackCondition::CannotAct;
    return attackSucceeded ? AttackCondition::Succeeded : AttackCondition::Missed;
}

Defs::BATTLE_MOTION DamageForeseeData::GetMotion() const {
    return attack ? attack->battleMotion : Defs::BATTLE_MOTION::none;
}

}  // namespace qb
