#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Cutting the rusted lid with a sword: a good treasure for an adventurer strong enough.
class ChoiceGetRustyTreasureGood final : public ChoiceBase {
public:
    static constexpr int32_t ATK_PER_RANK = 8;
    static constexpr int32_t PRIZE_NUM = 1;

    explicit ChoiceGetRustyTreasureGood(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

private:
    int32_t conditionAtk = 0;
    int32_t rank = 1;
};

}  // namespace qb
