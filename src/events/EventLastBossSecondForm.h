#pragma once

#include "events/EventBase.h"

namespace qb {

// The Darklord rises once more, in earnest.
class EventLastBossSecondForm final : public EventBase {
public:
    static constexpr int32_t RATIO = 0;

    explicit EventLastBossSecondForm(const EventContext& eventContext);
};

}  // namespace qb
