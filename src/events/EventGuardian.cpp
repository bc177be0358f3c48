/*
 * Sets a fight beside a way out, for players at rank 3 or above.
 */
#include "events/EventGuardian.h"

#include <memory>

#include "events/ChoiceGuardianBattle.h"
#include "events/ChoiceLeave.h"

namespace qb {

using ID = StringGetter::StringID;

// List order is button order: leaving is button 0, the battle button 1.
EventGuardian::EventGuardian(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventGuardianTitle, ID::EventGuardianDesc, RATIO,
                {
                    std::make_shared<ChoiceLeave>(eventContext),
                    std::make_shared<ChoiceGuardianBattle>(eventContext),
                }) {}

bool EventGuardian::IsHappen(const Player&, int32_t rank) const { return rank >= 3; }

}  // namespace qb
