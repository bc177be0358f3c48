#pragma once

#include <cstdint>
#include <string>

#include "economy/ChoiceButtonGroups.h"

namespace qb {

// The rest's skill selection for code, over the slot rules: the skill group in skill_pp_heal and its
// overlay (ChoiceButtonGroups). PushSkill is a short press on a skill button, TouchOverlay the overlay.
class HeadlessSkillHealSelection {
public:
    explicit HeadlessSkillHealSelection(ChoiceButtonGroups& slotGroups) : groups(slotGroups) {}

    // False when no selection is up, or the skill cannot recover and the push is refused.
    bool PushSkill(int32_t slot);
    bool TouchOverlay() { return groups.CancelSkillHeal(); }

    bool IsActive() const { return groups.IsSkillHealActive(); }
    const std::string& Guide() const { return groups.SkillHealGuide(); }

private:
    ChoiceButtonGroups& groups;
};

}  // namespace qb
