#pragma once

#include "events/EventBase.h"

namespace qb {

// A sudden idea for a new tactic: a skill.
class EventInspiration final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventInspiration(const EventContext& eventContext);
};

}  // namespace qb
