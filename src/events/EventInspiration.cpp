/*
 * Builds a one-choice event that sits in EventManager's pool and sets no condition of its own on
 * player or rank.
 */
#include "events/EventInspiration.h"

#include <memory>

#include "events/ChoiceInspiration.h"

namespace qb {

using ID = StringGetter::StringID;

EventInspiration::EventInspiration(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventInspirationTitle, ID::EventInspirationDesc, RATIO,
                {
                    std::make_shared<ChoiceInspiration>(eventContext),
                }) {}

}  // namespace qb
