#pragma once

#include <cstdint>
#include <string>

namespace qb {

// Told what the player did while the skill buttons choose a skill to recover.
class ISkillHealListener {
public:
    virtual ~ISkillHealListener() = default;
    // A skill button was pushed; false when its skill cannot recover and the push is refused.
    virtual bool OnSkillHealPicked(int32_t slot) = 0;
    // The touch overlay was touched.
    virtual void OnSkillHealCancelled() = 0;
};

// The screen's side of choosing a skill whose uses a rest recovers: the skill buttons in their mode
// skill_pp_heal and the full-screen touch overlay with its guide text.
class ISkillHealSelection {
public:
    virtual ~ISkillHealSelection() = default;
    // Puts the skill buttons into skill_pp_heal (a button is pushable when its skill can recover,
    // ChoiceThink::CanRecover) and shows the overlay with the guide; the player's answer goes to the
    // listener.
    virtual void BeginSkillHeal(const std::string& guide, ISkillHealListener& listener) = 0;
    // Hides the overlay and its guide and returns the skill buttons to their normal mode.
    virtual void EndSkillHeal() = 0;
};

}  // namespace qb
