#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Catching the falling stones: lasting defence for an adventurer sturdy enough, without damage.
class ChoiceStoneFallBlock final : public ChoiceBase {
public:
    static constexpr int32_t DEF_PER_RANK = 5;

    explicit ChoiceStoneFallBlock(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

private:
    int32_t conditionDef = 0;
    int32_t defUpValue = 1;
};

}  // namespace qb
