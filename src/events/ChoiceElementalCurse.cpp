/*
 * Has the prize source give the player a curse relic directly, with no reward screen.
 */
#include "events/ChoiceElementalCurse.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceElementalCurse::ChoiceElementalCurse(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceElementalIgnore) {}

std::string ChoiceElementalCurse::GetDesc() const { return Text(ID::ChoiceElementalIgnoreResult); }

void ChoiceElementalCurse::UpdateValue(Player&, int32_t r) { rank = r; }

bool ChoiceElementalCurse::Execute(Player& player) {
    // Comes before the return to walking, so that the automatic save made there includes the
    // relic.
    context.prizes.AddElementalCurseRelic(player);
    Move();
    return true;
}

}  // namespace qb
