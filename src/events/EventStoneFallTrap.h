#pragma once

#include "events/EventBase.h"

namespace qb {

// Falling stones: taken on the head or caught, either way the adventurer hardens.
class EventStoneFallTrap final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventStoneFallTrap(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
