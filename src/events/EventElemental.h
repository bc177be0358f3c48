#pragma once

#include "events/EventBase.h"

namespace qb {

// The elementals demand tribute; only the harsher maniac runs meet them.
class EventElemental final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventElemental(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
