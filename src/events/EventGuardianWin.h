#pragma once

#include "events/EventBase.h"

namespace qb {

// The guardian has fallen and its treasure lies open. Only reserved by the guardian's fight, never drawn.
class EventGuardianWin final : public EventBase {
public:
    static constexpr int32_t RATIO = 0;

    explicit EventGuardianWin(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
