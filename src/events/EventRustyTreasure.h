#pragma once

#include "events/EventBase.h"

namespace qb {

// A rusted chest: pried open at a cost in HP, or cut open by a strong arm.
class EventRustyTreasure final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventRustyTreasure(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
