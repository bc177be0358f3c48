#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Gathering with all one's strength in the poisoned treasure trove: much gas for much gold.
class ChoiceTreasurePoisonLarge final : public ChoiceBase {
public:
    static constexpr int32_t DAMAGE_PER_RANK = 20;
    static constexpr int32_t MONEY = 400;

    explicit ChoiceTreasurePoisonLarge(const EventContext& eventContext);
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
