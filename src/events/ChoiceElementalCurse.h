#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Ignoring the elementals' demand: they curse the adventurer with an elemental curse relic.
class ChoiceElementalCurse final : public ChoiceBase {
public:
    explicit ChoiceElementalCurse(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

private:
    int32_t rank = 1;
};

}  // namespace qb
