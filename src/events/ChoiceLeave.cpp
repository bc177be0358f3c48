/*
 * Calls Move and leaves the player untouched; with no values to prepare, it does not override
 * UpdateValue.
 */
#include "events/ChoiceLeave.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceLeave::ChoiceLeave(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceLeave) {}

std::string ChoiceLeave::GetDesc() const { return Text(ID::Empty); }

bool ChoiceLeave::Execute(Player&) {
    Move();
    return true;
}

}  // namespace qb
