/*
 * Supplies the texts and a single choice, ChoiceBossDefeated; preparation and eligibility are left
 * to the defaults of EventBase.
 */
#include "events/EventBossDefeated.h"

#include <memory>

#include "events/ChoiceBossDefeated.h"

namespace qb {

using ID = StringGetter::StringID;

EventBossDefeated::EventBossDefeated(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventBossDefeatedTitle, ID::EventBossDefeatedDesc, RATIO,
                {
                    std::make_shared<ChoiceBossDefeated>(eventContext),
                }) {}

}  // namespace qb
