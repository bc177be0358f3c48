#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Scraping up the pile of gold: an amount drawn about the rank.
class ChoiceGetMoney final : public ChoiceBase {
public:
    // Gold per step of (rank + 1): at least the first, below the second.
    static constexpr int32_t MONEY_MIN_PER_STEP = 15;
    static constexpr int32_t MONEY_MAX_PER_STEP = 40;

    explicit ChoiceGetMoney(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

private:
    int32_t value = 0;
};

}  // namespace qb
