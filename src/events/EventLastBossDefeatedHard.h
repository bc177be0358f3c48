#pragma once

#include "events/EventBase.h"

namespace qb {

// The last boss has fallen and the run is won.
class EventLastBossDefeatedHard final : public EventBase {
public:
    static constexpr int32_t RATIO = 0;

    explicit EventLastBossDefeatedHard(const EventContext& eventContext);
};

}  // namespace qb
