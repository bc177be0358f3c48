/*
 * Stores the texts, weight and choices an event is built from, and passes the player and rank on
 * to each choice so it can prepare its values.
 */
#include "events/EventBase.h"

#include <utility>

namespace qb {

EventBase::EventBase(const EventContext& eventContext, StringGetter::StringID title, StringGetter::StringID desc,
                     int32_t weight, ChoiceList choiceList)
    : context(eventContext), titleId(title), descId(desc), ratio(weight), choices(std::move(choiceList)) {}

void EventBase::UpdateRandomValue(Player& player, int32_t rank) {
    for (const auto& choice : choices) choice->UpdateValue(player, rank);
}

}  // namespace qb
