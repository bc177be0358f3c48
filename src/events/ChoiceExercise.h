#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// Loosening up at the rest: maximum HP (and HP with it) rises by twice the rank.
class ChoiceExercise final : public ChoiceBase {
public:
    static constexpr int32_t HP_MAX_PER_RANK = 2;

    explicit ChoiceExercise(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

private:
    int32_t valueHP = 0;
};

}  // namespace qb
