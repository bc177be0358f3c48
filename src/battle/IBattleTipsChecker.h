#pragma once

namespace qb {

// The tips schedule, at the start of a battle.
class IBattleTipsChecker {
public:
    virtual ~IBattleTipsChecker() = default;
    virtual void TipsCheckBattle() = 0;
};

}  // namespace qb
