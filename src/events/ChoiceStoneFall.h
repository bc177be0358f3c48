#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Looking up at the falling stones: some HP, never the last one, for lasting defence.
class ChoiceStoneFall final : public ChoiceBase {
public:
    static constexpr int32_t DAMAGE_PER_RANK = 5;
    static constexpr int32_t DAMAGE_PER_RANK_MANIAC = 7;

    explicit ChoiceStoneFall(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

    // The HP the stones take, as prepared for this showing.
    int32_t GetHPMinus() const { return hpMinus; }

private:
    int32_t hpMinus = 0;
    int32_t defUpValue = 1;
};

}  // namespace qb
