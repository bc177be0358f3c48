#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Reaching for the fallen guardian's treasure: one of up to three good objects.
class ChoiceGuardianTresureGet final : public ChoiceBase {
public:
    static constexpr int32_t PRIZE_NUM = 3;

    explicit ChoiceGuardianTresureGet(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

private:
    int32_t rank = 1;
};

}  // namespace qb
