/*
 * Offers a rusted chest from rank 2 on, with two ways of opening it and one of leaving it alone.
 */
#include "events/EventRustyTreasure.h"

#include <memory>

#include "events/ChoiceGetRustyTreasure.h"
#include "events/ChoiceGetRustyTreasureGood.h"
#include "events/ChoiceLeave.h"

namespace qb {

using ID = StringGetter::StringID;

// List order is button order: leaving is 0, ChoiceGetRustyTreasure 1 and
// ChoiceGetRustyTreasureGood 2.
EventRustyTreasure::EventRustyTreasure(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventRustyTreasureTitle, ID::EventRustyTreasureDesc, RATIO,
                {
                    std::make_shared<ChoiceLeave>(eventContext),
                    std::make_shared<ChoiceGetRustyTreasure>(eventContext),
                    std::make_shared<ChoiceGetRustyTreasureGood>(eventContext),
                }) {}

bool EventRustyTreasure::IsHappen(const Player&, int32_t rank) const { return rank >= 2; }

}  // namespace qb
