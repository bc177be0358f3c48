#pragma once

#include "events/EventBase.h"

namespace qb {

// The lord of a level has fallen: full HP and a great treasure before the next level.
class EventBossDefeated final : public EventBase {
public:
    static constexpr int32_t RATIO = 0;

    explicit EventBossDefeated(const EventContext& eventContext);
};

}  // namespace qb
