#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Offering gold to the elementals: a fixed price for a good chance of a relic in return.
class ChoiceElementalMoney final : public ChoiceBase {
public:
    static constexpr int32_t PRICE = 400;
    static constexpr int32_t RETURN_RATE = 80;

    explicit ChoiceElementalMoney(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

private:
    int32_t rank = 1;
};

}  // namespace qb
