/*
 * Reuses the guardian's title with a description of its own and a single treasure choice.
 */
#include "events/EventGuardianWin.h"

#include <memory>

#include "events/ChoiceGuardianTresureGet.h"

namespace qb {

using ID = StringGetter::StringID;

EventGuardianWin::EventGuardianWin(const EventContext& eventContext)
    : EventBase(eventContext, ID::EventGuardianTitle, ID::EventGuardianWinDesc, RATIO,
                {
                    std::make_shared<ChoiceGuardianTresureGet>(eventContext),
                }) {}

// Refusing every rank would keep it out of the draw even inside the pool.
bool EventGuardianWin::IsHappen(const Player&, int32_t) const { return false; }

}  // namespace qb
