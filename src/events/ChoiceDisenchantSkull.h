#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Paying the sorcerer to lift the skull's curse: the relic cursed_skull is taken away.
class ChoiceDisenchantSkull final : public ChoiceBase {
public:
    static constexpr int32_t PRICE = 200;
    static constexpr int32_t PRICE_MANIAC = 500;

    explicit ChoiceDisenchantSkull(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

private:
    int32_t value = 0;
};

}  // namespace qb
