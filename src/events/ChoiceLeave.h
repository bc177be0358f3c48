#pragma once

#include "events/ChoiceBase.h"

namespace qb {

// Walking away: nothing happens and the room is over.
class ChoiceLeave final : public ChoiceBase {
public:
    explicit ChoiceLeave(const EventContext& eventContext);
    std::string GetDesc() const override;
    bool Execute(Player& player) override;
};

}  // namespace qb
