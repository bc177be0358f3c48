/*
 * Draws good objects at the rank UpdateValue last stored and hands them to Reward. UpdateValue has
 * to run before Execute, or the draw uses the initial rank 1.
 */
#include "events/ChoiceGuardianTresureGet.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceGuardianTresureGet::ChoiceGuardianTresureGet(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceReachMyHand) {}

std::string ChoiceGuardianTresureGet::GetDesc() const { return Text(ID::ChoiceGetTreasure); }

void ChoiceGuardianTresureGet::UpdateValue(Player&, int32_t r) { rank = r; }

bool ChoiceGuardianTresureGet::Execute(Player&) {
    Reward(context.prizes.GetRandomObjGood(rank, PRIZE_NUM));
    return true;
}

}  // namespace qb
