/*
 * Offers drinking on button 0 and drawing on button 1, with no leave button and no condition of
 * its own on rank.
 */
#include "events/EventFountain.h"

#include <memory>

#include "events/ChoiceFountainDraw.h"
#include "events/ChoiceFountainDrink.h"

namespace qb {

using ID = StringGetter::StringID;

EventFountain::EventFountain(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventFountainTitle, ID::EventFountainDesc, RATIO,
                {
                    std::make_shared<ChoiceFountainDrink>(eventContext),
                    std::make_shared<ChoiceFountainDraw>(eventContext),
                }) {}

}  // namespace qb
