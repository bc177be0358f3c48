#pragma once

#include "events/EventBase.h"

namespace qb {

// An ambush: fought, or escaped by one who has been ambushed before.
class EventUnbush final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventUnbush(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
