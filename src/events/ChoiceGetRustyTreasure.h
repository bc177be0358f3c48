#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Prying the rusted chest open: HP for a good treasure.
class ChoiceGetRustyTreasure final : public ChoiceBase {
public:
    static constexpr int32_t DAMAGE_PER_RANK = 5;
    static constexpr int32_t PRIZE_NUM = 1;

    explicit ChoiceGetRustyTreasure(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

    // The HP prying costs, as prepared for this showing.
    int32_t GetHPMinus() const { return hpMinus; }

private:
    int32_t hpMinus = 0;
    int32_t rank = 1;
};

}  // namespace qb
