#pragma once

#include <cstdint>
#include <memory>

#include "events/ChoiceBase.h"

namespace qb {

// Meeting the ambush: a fight against an enemy of the room's rank, remembered for later ambushes.
class ChoiceUnbush final : public ChoiceBase {
public:
    explicit ChoiceUnbush(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

    const std::shared_ptr<Enemy>& GetEnemy() const { return enemy; }

private:
    std::shared_ptr<Enemy> enemy;
    int32_t rank = 1;
};

}  // namespace qb
