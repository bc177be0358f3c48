/*
 * Offers the three choices after which EventManager::GetStatusUpForPriest may add a reward.
 */
#include "events/EventHeal.h"

#include <memory>

#include "events/ChoiceExercise.h"
#include "events/ChoiceHeal.h"
#include "events/ChoiceThink.h"

namespace qb {

using ID = StringGetter::StringID;

// List order is button order: heal is 0, exercise 1, think 2.
EventHeal::EventHeal(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventRestTitle, ID::EventRestDesc, RATIO,
                {
                    std::make_shared<ChoiceHeal>(eventContext),
                    std::make_shared<ChoiceExercise>(eventContext),
                    std::make_shared<ChoiceThink>(eventContext),
                }) {}

}  // namespace qb
