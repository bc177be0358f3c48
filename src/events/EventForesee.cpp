/*
 * Builds a one-button event around ChoiceBossInfo, which EventManager makes on request and does
 * not put in its pool.
 */
#include "events/EventForesee.h"

#include <memory>

#include "events/ChoiceBossInfo.h"

namespace qb {

using ID = StringGetter::StringID;

EventForesee::EventForesee(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventForeseeTitle, ID::EventForeseeDesc, RATIO,
                {
                    std::make_shared<ChoiceBossInfo>(eventContext),
                }) {}

}  // namespace qb
