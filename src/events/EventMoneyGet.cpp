/*
 * Builds a one-choice event without an IsHappen of its own; EventManager's draw counts on it to
 * keep the candidates from running out.
 */
#include "events/EventMoneyGet.h"

#include <memory>

#include "events/ChoiceGetMoney.h"

namespace qb {

using ID = StringGetter::StringID;

EventMoneyGet::EventMoneyGet(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventGetMoneyTitle, ID::EventGetMoneyDesc, RATIO,
                {
                    std::make_shared<ChoiceGetMoney>(eventContext),
                }) {}

}  // namespace qb
