#pragma once

#include <cstdint>
#include <string>

#include "events/ISkillHealSelection.h"

namespace qb {

// The rest's skill selection without a screen, for tests and the command line: it remembers whether
// the selection is up and its guide, and lets the caller push a skill or touch the overlay.
class HeadlessSkillHealSelection final : public ISkillHealSelection {
public:
    void BeginSkillHeal(const std::string& guide, ISkillHealListener& listener) override;
    void EndSkillHeal() override;

    // False when no selection is up, or the listener refused the skill.
    bool PushSkill(int32_t slot);
    bool TouchOverlay();

    bool IsActive() const { return active; }
    const std::string& Guide() const { return guideText; }

private:
    ISkillHealListener* listener = nullptr;
    std::string guideText;
    bool active = false;
};

}  // namespace qb
