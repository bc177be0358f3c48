/*
 * Pairs the chest with ChoiceLeave, so the player can decline it, and makes the event depend on
 * the rank.
 */
#include "events/EventChallengeMimic.h"

#include <memory>

#include "events/ChoiceLeave.h"
#include "events/ChoiceOpenTresure.h"

namespace qb {

using ID = StringGetter::StringID;

EventChallengeMimic::EventChallengeMimic(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventChallengeMimicTitle, ID::EventChallengeMimicDesc, RATIO,
                {
                    std::make_shared<ChoiceOpenTresure>(eventContext),
                    std::make_shared<ChoiceLeave>(eventContext),
                }) {}

// Rank 3 is still too low and rank 4 is the first that qualifies, whatever the player's state.
bool EventChallengeMimic::IsHappen(const Player&, int32_t rank) const { return rank >= 4; }

}  // namespace qb
