#pragma once

#include "events/EventBase.h"

namespace qb {

// A pile of old gold coins, there for the taking.
class EventMoneyGet final : public EventBase {
public:
    static constexpr int32_t RATIO = 30;

    explicit EventMoneyGet(const EventContext& eventContext);
};

}  // namespace qb
