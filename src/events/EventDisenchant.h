#pragma once

#include "events/EventBase.h"

namespace qb {

// The sorcerer who lifts the golden skull's curse, for a price the adventurer must be able to pay.
class EventDisenchant final : public EventBase {
public:
    static constexpr int32_t RATIO = 20;

    explicit EventDisenchant(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
