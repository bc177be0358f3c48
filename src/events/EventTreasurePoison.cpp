/*
 * Offers a small or a large share of a poisoned treasure, or leaving, within a limited band of
 * ranks.
 */
#include "events/EventTreasurePoison.h"

#include <memory>

#include "events/ChoiceLeave.h"
#include "events/ChoiceTreasurePoisonLarge.h"
#include "events/ChoiceTreasurePoisonSmall.h"

namespace qb {

using ID = StringGetter::StringID;

EventTreasurePoison::EventTreasurePoison(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventTreasurePoisonTitle, ID::EventTreasurePoisonDesc, RATIO,
                {
                    std::make_shared<ChoiceLeave>(eventContext),
                    std::make_shared<ChoiceTreasurePoisonSmall>(eventContext),
                    std::make_shared<ChoiceTreasurePoisonLarge>(eventContext),
                }) {}

// Both ends are included: ranks 3 and 6 pass, while 2 and 7 keep the event out of the draw.
bool EventTreasurePoison::IsHappen(const Player&, int32_t rank) const { return rank >= 3 && rank <= 6; }

}  // namespace qb
