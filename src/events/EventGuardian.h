#pragma once

#include "events/EventBase.h"

namespace qb {

// A monster guarding a treasure, which fights only when challenged.
class EventGuardian final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventGuardian(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
