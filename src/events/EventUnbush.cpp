/*
 * Springs an ambush from rank 2 on, with two answers to it.
 */
#include "events/EventUnbush.h"

#include <memory>

#include "events/ChoiceUnbush.h"
#include "events/ChoiceUnbushDodge.h"

namespace qb {

using ID = StringGetter::StringID;

// ChoiceUnbush is button 0 and ChoiceUnbushDodge button 1; there is no ChoiceLeave.
EventUnbush::EventUnbush(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventUnbushTitle, ID::EventUnbushDesc, RATIO,
                {
                    std::make_shared<ChoiceUnbush>(eventContext),
                    std::make_shared<ChoiceUnbushDodge>(eventContext),
                }) {}

bool EventUnbush::IsHappen(const Player&, int32_t rank) const { return rank >= 2; }

}  // namespace qb
