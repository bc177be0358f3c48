/*
 * Gives back uses of a skill in two stages: Execute opens the selection, and the listener from the
 * context is told about it. CanRecover and Recover are static, so they work without a choice
 * object.
 */
#include "events/ChoiceThink.h"

#include "player/Player.h"
#include "player/Skill.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceThink::ChoiceThink(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceThink) {}

std::string ChoiceThink::GetDesc() const { return Text(ID::ChoiceRecoverSP); }

bool ChoiceThink::CanRecover(const Skill& skill, const ManiacManager& maniac) {
    return skill.IsValid() && skill.GetTimesOfUse() < skill.GetTimesOfUseMax(maniac);
}

void ChoiceThink::Recover(Skill& skill, const ManiacManager& maniac) {
    // A maximum of 5 gives (5 + 1) / 2 = 3 uses back.
    skill.GainTimesOfUse((skill.GetTimesOfUseMax(maniac) + 1) / 2, maniac);
}

bool ChoiceThink::IsAvailable(const Player& player) const {
    for (int32_t i = 0; i < Defs::PLAYER_SKILL_MAX; ++i) {
        const auto skill = player.GetSkill(i);
        // The pointer is tested first because CanRecover takes a reference; one recoverable skill
        // is enough.
        if (skill && CanRecover(*skill, context.maniac)) return true;
    }
    return false;
}

bool ChoiceThink::Execute(Player&) {
    // The result is false because the selection is still open when this returns.
    context.skillHeal.BeginSkillHeal(Text(ID::ChoiceRecoverSPGuide), context.skillHealListener);
    return false;
}

}  // namespace qb
