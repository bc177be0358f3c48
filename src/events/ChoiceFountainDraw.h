#pragma once

#include "events/ChoiceBase.h"

namespace qb {

// Scooping water from the well: the first item of the item catalogue, a potion.
class ChoiceFountainDraw final : public ChoiceBase {
public:
    explicit ChoiceFountainDraw(const EventContext& eventContext);
    std::string GetDesc() const override;
    bool Execute(Player& player) override;
};

}  // namespace qb
