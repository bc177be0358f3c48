#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// The level's lord has fallen: full HP and one of up to three great treasures.
class ChoiceBossDefeated final : public ChoiceBase {
public:
    static constexpr int32_t PRIZE_NUM = 3;

    explicit ChoiceBossDefeated(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

private:
    int32_t rank = 0;
};

}  // namespace qb
