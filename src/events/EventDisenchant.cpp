/*
 * Offers to lift the curse only while the player holds the cursed skull relic and has enough
 * money.
 */
#include "events/EventDisenchant.h"

#include <memory>

#include "events/ChoiceDisenchantSkull.h"
#include "events/ChoiceLeave.h"
#include "events/RelicCheck.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

EventDisenchant::EventDisenchant(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventDisenchantTitle, ID::EventDisenchantDesc, RATIO,
                {
                    std::make_shared<ChoiceLeave>(eventContext),
                    std::make_shared<ChoiceDisenchantSkull>(eventContext),
                }) {}

// The rank plays no part. The price compared follows the run's mode, and money exactly equal to it
// is enough.
bool EventDisenchant::IsHappen(const Player& player, int32_t) const {
    return RelicCheck::Holds(player, Defs::RELICS::cursed_skull) &&
           player.GetMoney() >=
               (context.IsManiacEvent() ? ChoiceDisenchantSkull::PRICE_MANIAC : ChoiceDisenchantSkull::PRICE);
}

}  // namespace qb
