/*
 * Reduces a damage preview to the outcome, motion and blocked mark that the display needs.
 */
#include "battle/ShownAction.h"

#include "battle/DamageForeseeData.h"

namespace qb {

ShownAction ShownAction::From(const DamageForeseeData& preview) {
    ShownAction shown;
    switch (preview.GetAttackCondition()) {
        case DamageForeseeData::AttackCondition::Succeeded: shown.outcome = Outcome::Succeeded; break;
        case DamageForeseeData::AttackCondition::Missed: shown.outcome = Outcome::Missed; break;
        case DamageForeseeData::AttackCondition::CannotAct: shown.outcome = Outcome::CannotAct; break;
    }
    shown.motion = preview.GetMotion();
    // The attack is tested before its strength is read, and a hit of strength 0 does not count as
    // blocked.
    shown.blocked = shown.outcome == Outcome::Succeeded && preview.attack && preview.attack->strength > 0 &&
                    preview.damageAmount == 0;
    return shown;
}

}  // namespace qb
