/*
 * Lets the player move on without a fight if they carry the flag that ChoiceUnbush::Execute sets.
 * Escaping does not clear the flag here, so the choice does not use it up.
 */
#include "events/ChoiceUnbushDodge.h"

#include "events/EventFlags.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceUnbushDodge::ChoiceUnbushDodge(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceEscape) {}

std::string ChoiceUnbushDodge::GetDesc() const { return Text(ID::ChoiceEscapeCondition); }

bool ChoiceUnbushDodge::IsAvailable(const Player& player) const {
    return EventFlags::Has(player, Defs::EVENT_FLAG::unbushed);
}

bool ChoiceUnbushDodge::Execute(Player&) {
    Move();
    return true;
}

}  // namespace qb
