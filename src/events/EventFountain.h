#pragma once

#include "events/EventBase.h"

namespace qb {

// A well of clear water: drunk for HP or drawn for a potion.
class EventFountain final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventFountain(const EventContext& eventContext);
};

}  // namespace qb
