#pragma once

#include <vector>

#include "events/IEnemyInfoPanel.h"

namespace qb {

// The enemy information panel without a screen: it keeps every enemy record it was asked to show.
class HeadlessInfoPanel final : public IEnemyInfoPanel {
public:
    void EnterInfo(const EnemyParameter& enemy) override { shown.push_back(&enemy); }

    const std::vector<const EnemyParameter*>& Shown() const { return shown; }
    void Clear() { shown.clear(); }

private:
    std::vector<const EnemyParameter*> shown;
};

}  // namespace qb
