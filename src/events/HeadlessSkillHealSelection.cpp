/*
 * Treats a slot number as a press on that skill button, refused unless a recovery is being chosen.
 */
#include "events/HeadlessSkillHealSelection.h"

namespace qb {

bool HeadlessSkillHealSelection::PushSkill(int32_t slot) {
    if (!groups.IsSkillHealActive()) return false;
    return groups.GetChoiceButton(IChoiceButton::ButtonType::Skill).Pick(slot);
}

}  // namespace qb
