#pragma once

#include "events/EventBase.h"

namespace qb {

// A treasure trove filling with poison gas: the more gold taken, the more gas breathed.
class EventTreasurePoison final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventTreasurePoison(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
