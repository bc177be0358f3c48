#pragma once

#include "events/EventBase.h"

namespace qb {

// A rest in a room without monsters: heal, grow or recover a skill.
class EventHeal final : public EventBase {
public:
    static constexpr int32_t RATIO = 0;

    explicit EventHeal(const EventContext& eventContext);
};

}  // namespace qb
