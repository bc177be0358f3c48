#pragma once

#include "events/ChoiceBase.h"

namespace qb {

// Scooping water from the well: the first item of the item catalogue, a potion.
class ChoiceFountainDraw final : public ChoiceBase {
public:
    // The well's potion is the item at this position of the item catalogue.
    static constexpr int32_t POTION_POSITION = 0;

    explicit ChoiceFountainDraw(const EventContext& eventContext);
    std::string GetDesc() const override;
    bool Execute(Player& player) override;
};

}  // namespace qb
