#pragma once

#include "events/EventBase.h"

namespace qb {

// The informant, who names the level's boss.
class EventForesee final : public EventBase {
public:
    static constexpr int32_t RATIO = 0;

    explicit EventForesee(const EventContext& eventContext);
};

}  // namespace qb
