/*
 * Builds a one-button event, made by EventManager on request and not drawn from the pool;
 * ChoiceLastBossSecondForm is its only choice.
 */
#include "events/EventLastBossSecondForm.h"

#include <memory>

#include "events/ChoiceLastBossSecondForm.h"

namespace qb {

using ID = StringGetter::StringID;

EventLastBossSecondForm::EventLastBossSecondForm(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventLastBossSecondFormTitle, ID::EventLastBossSecondFormDesc, RATIO,
                {
                    std::make_shared<ChoiceLastBossSecondForm>(eventContext),
                }) {}

}  // namespace qb
