#pragma once

#include "events/EventBase.h"

namespace qb {

// The golden skull on its altar, met at most once per run: showing it marks the run.
class EventCursedSkull final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventCursedSkull(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
    void OnHappen(Player& player) override;
};

}  // namespace qb
