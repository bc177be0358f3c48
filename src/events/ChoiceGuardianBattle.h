#pragma once

#include <cstdint>
#include <memory>

#include "events/ChoiceBase.h"

namespace qb {

// Challenging the treasure guardian: a fight against an enemy one rank above the room, after which
// the guardian's treasure event follows.
class ChoiceGuardianBattle final : public ChoiceBase {
public:
    explicit ChoiceGuardianBattle(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

    const std::shared_ptr<Enemy>& GetEnemy() const { return enemy; }

private:
    std::shared_ptr<Enemy> enemy;
    int32_t rank = 1;
};

}  // namespace qb
