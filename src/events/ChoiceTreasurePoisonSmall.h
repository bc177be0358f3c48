#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Gathering what is within reach in the poisoned treasure trove: a little gas for a little gold.
class ChoiceTreasurePoisonSmall final : public ChoiceBase {
public:
    static constexpr int32_t DAMAGE_PER_RANK = 5;
    static constexpr int32_t MONEY = 150;

    explicit ChoiceTreasurePoisonSmall(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

    // The HP the gas takes, as prepared for this showing.
    int32_t GetHPMinus() const { return hpMinus; }

private:
    int32_t hpMinus = 10;
    int32_t money = 0;
};

}  // namespace qb
