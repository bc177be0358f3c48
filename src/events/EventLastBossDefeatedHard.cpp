/*
 * Builds a one-button event that EventManager makes anew for each request; it is not in the pool,
 * so its RATIO weighs in no draw there.
 */
#include "events/EventLastBossDefeatedHard.h"

#include <memory>

#include "events/ChoiceLastBossDefeatedHard.h"

namespace qb {

using ID = StringGetter::StringID;

EventLastBossDefeatedHard::EventLastBossDefeatedHard(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventLastBossDefeatedHardTitle, ID::EventLastBossDefeatedHardDesc, RATIO,
                {
                    std::make_shared<ChoiceLastBossDefeatedHard>(eventContext),
                }) {}

}  // namespace qb
