/*
 * Springs a trap from rank 2 on, with two ways to meet it.
 */
#include "events/EventStoneFallTrap.h"

#include <memory>

#include "events/ChoiceStoneFall.h"
#include "events/ChoiceStoneFallBlock.h"

namespace qb {

using ID = StringGetter::StringID;

// Neither choice is ChoiceLeave: the stones are taken on button 0 or blocked on button 1.
EventStoneFallTrap::EventStoneFallTrap(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventStoneTrapTitle, ID::EventStoneTrapDesc, RATIO,
                {
                    std::make_shared<ChoiceStoneFall>(eventContext),
                    std::make_shared<ChoiceStoneFallBlock>(eventContext),
                }) {}

bool EventStoneFallTrap::IsHappen(const Player&, int32_t rank) const { return rank >= 2; }

}  // namespace qb
