#pragma once

namespace qb {

struct EnemyParameter;

// The enemy information panel (InfoManager).
class IEnemyInfoPanel {
public:
    virtual ~IEnemyInfoPanel() = default;
    virtual void EnterInfo(const EnemyParameter& enemy) = 0;
};

}  // namespace qb
