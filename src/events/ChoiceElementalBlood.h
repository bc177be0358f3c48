#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Offering blood to the elementals: as many HP as the chance in percent of a relic in return.
class ChoiceElementalBlood final : public ChoiceBase {
public:
    static constexpr int32_t RATE_MAX = 100;

    explicit ChoiceElementalBlood(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

    // The HP offered, which is also the chance in percent of a gift.
    int32_t GetRate() const { return rate; }

private:
    int32_t rank = 1;
    int32_t rate = 0;
};

}  // namespace qb
