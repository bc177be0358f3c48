#pragma once

#include "events/EventBase.h"

namespace qb {

// A doubtful chest that may be a mimic.
class EventChallengeMimic final : public EventBase {
public:
    static constexpr int32_t RATIO = 10;

    explicit EventChallengeMimic(const EventContext& eventContext);
    bool IsHappen(const Player& player, int32_t rank) const override;
};

}  // namespace qb
