#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Drinking from the well: heals like a rest, up to half the maximum HP.
class ChoiceFountainDrink final : public ChoiceBase {
public:
    explicit ChoiceFountainDrink(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

private:
    int32_t valueHP = 0;
};

}  // namespace qb
