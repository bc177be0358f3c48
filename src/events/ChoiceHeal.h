#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Resting well: heals up to half the maximum HP.
class ChoiceHeal final : public ChoiceBase {
public:
    explicit ChoiceHeal(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool IsAvailable(const Player& player) const override;
    bool Execute(Player& player) override;

    // The HP missing, but at most half the maximum, halves rounded up; 0 at full HP.
    static int32_t HealValue(const Player& player);

private:
    int32_t valueHP = 0;
};

}  // namespace qb
