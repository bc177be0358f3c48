/*
 * Puts a curse, a blood and a money choice before the player, in maniac runs from rank 4 on.
 */
#include "events/EventElemental.h"

#include <memory>

#include "events/ChoiceElementalBlood.h"
#include "events/ChoiceElementalCurse.h"
#include "events/ChoiceElementalMoney.h"

namespace qb {

using ID = StringGetter::StringID;

// There is no ChoiceLeave among the three, so this event offers no button that simply walks away.
EventElemental::EventElemental(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventElementalTitle, ID::EventElementalDesc, RATIO,
                {
                    std::make_shared<ChoiceElementalCurse>(eventContext),
                    std::make_shared<ChoiceElementalBlood>(eventContext),
                    std::make_shared<ChoiceElementalMoney>(eventContext),
                }) {}

bool EventElemental::IsHappen(const Player&, int32_t rank) const { return context.IsManiacEvent() && rank >= 4; }

}  // namespace qb
