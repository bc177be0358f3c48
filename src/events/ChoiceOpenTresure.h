#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Opening the doubtful chest: usually good treasure a rank higher, sometimes a mimic. A rogue is
// never fooled.
class ChoiceOpenTresure final : public ChoiceBase {
public:
    // Draws below this (out of 100) bring out the mimic.
    static constexpr int32_t MIMIC_RATE = 15;
    static constexpr int32_t MIMIC_RATE_MANIAC = 50;
    static constexpr int32_t PRIZE_NUM = 3;

    explicit ChoiceOpenTresure(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

private:
    int32_t MimicRate() const { return isManiac ? MIMIC_RATE_MANIAC : MIMIC_RATE; }

    int32_t rank = 1;
    bool isManiac = false;
};

}  // namespace qb
