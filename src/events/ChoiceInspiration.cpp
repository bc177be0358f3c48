/*
 * Draws skills at the rank UpdateValue stored and passes them to Reward; until UpdateValue has
 * run, that rank is 1.
 */
#include "events/ChoiceInspiration.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceInspiration::ChoiceInspiration(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceGetFlash) {}

std::string ChoiceInspiration::GetDesc() const { return Text(ID::ChoiceGetSkill); }

void ChoiceInspiration::UpdateValue(Player&, int32_t r) { rank = r; }

bool ChoiceInspiration::Execute(Player&) {
    Reward(context.prizes.GetRandomSkills(rank, PRIZE_NUM));
    return true;
}

}  // namespace qb
