#pragma once

#include <memory>

#include "events/ChoiceBase.h"

namespace qb {

// Facing the Darklord's second form: a quarter of the maximum HP back, then the last fight.
class ChoiceLastBossSecondForm final : public ChoiceBase {
public:
    explicit ChoiceLastBossSecondForm(const EventContext& eventContext);
    std::string GetDesc() const override;
    void UpdateValue(Player& player, int32_t rank) override;
    bool Execute(Player& player) override;

    const std::shared_ptr<Enemy>& GetEnemy() const { return enemy; }

private:
    std::shared_ptr<Enemy> enemy;
};

}  // namespace qb
