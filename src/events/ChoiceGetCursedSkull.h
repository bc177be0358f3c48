#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Pocketing the golden skull: gold and the relic cursed_skull.
class ChoiceGetCursedSkull final : public ChoiceBase {
public:
    static constexpr int32_t MONEY = 300;
    static constexpr int32_t MONEY_MANIAC = 500;

    explicit ChoiceGetCursedSkull(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

private:
    int32_t value = 0;
};

}  // namespace qb
