#include "events/HeadlessSkillHealSelection.h"

namespace qb {

void HeadlessSkillHealSelection::BeginSkillHeal(const std::string& guide, ISkillHealListener& healListener) {
    listener = &healListener;
    guideText = guide;
    active = true;
}

void HeadlessSkillHealSelection::EndSkillHeal() {
    active = false;
    guideText.clear();
}

bool HeadlessSkillHealSelection::PushSkill(int32_t slot) {
    if (!active) return false;
    return listener->OnSkillHealPicked(slot);
}

bool HeadlessSkillHealSelection::TouchOverlay() {
    if (!active) return false;
    listener->OnSkillHealCancelled();
    return true;
}

}  // namespace qb
