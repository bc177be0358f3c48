/*
 * Offers a skull to take or to leave from rank 3 on, and drops out of later draws once a flag on
 * the player records the meeting.
 */
#include "events/EventCursedSkull.h"

#include <memory>

#include "events/ChoiceGetCursedSkull.h"
#include "events/ChoiceLeave.h"
#include "events/EventFlags.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

EventCursedSkull::EventCursedSkull(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventSkullTitle, ID::EventSkullDesc, RATIO,
                {
                    std::make_shared<ChoiceGetCursedSkull>(eventContext),
                    std::make_shared<ChoiceLeave>(eventContext),
                }) {}

bool EventCursedSkull::IsHappen(const Player& player, int32_t rank) const {
    return rank >= 3 && !EventFlags::Has(player, Defs::EVENT_FLAG::cursed_skull);
}

// EventManager::Prepare calls this before the player has chosen, so walking away uses up the
// meeting too.
void EventCursedSkull::OnHappen(Player& player) { EventFlags::Add(player, Defs::EVENT_FLAG::cursed_skull); }

}  // namespace qb
