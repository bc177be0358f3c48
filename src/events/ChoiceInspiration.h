#pragma once

#include <cstdint>

#include "events/ChoiceBase.h"

namespace qb {

// A sudden idea: one of up to three skills about the rank.
class ChoiceInspiration final : public ChoiceBase {
public:
    static constexpr int32_t PRIZE_NUM = 3;

    explicit ChoiceInspiration(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

private:
    int32_t rank = 1;
};

}  // namespace qb
