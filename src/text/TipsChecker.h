#pragma once

#include <cstdint>
#include <span>

#include "battle/IBattleTipsChecker.h"
#include "flow/IPlayerComponent.h"
#include "flow/ITipsCheckerComponent.h"
#include "text/TipsManager.h"

namespace qb {

// The schedule of the tips: which tip belongs to which moment of a run. Every tip goes through
// TipsManager::ShowTips, so one already shown on this device is skipped.
class TipsChecker final : public ITipsCheckerComponent, public IBattleTipsChecker {
public:
    // `playerManager` answers for whichever adventurer the run holds now.
    TipsChecker(TipsManager& tipsManager, const IPlayerComponent& playerManager)
        : tips(tipsManager), player(playerManager) {}

    void TipsCheckGameStart() override;
    // `dungeonPosition` is the number of rooms entered on the level.
    void TipsCheckDungeon(int32_t dungeonLevel, int32_t dungeonPosition) override;
    // The first battle tip not yet shown, if any.
    void TipsCheckBattle() override;
    // The first reward tip not yet shown, if any.
    void TipsCheckReward();
    void TipsCheckRelic();
    // On normal only: how continuing works the first time, the checkpoint notice the second.
    void NotifyContinue() override;

private:
    void ShowFirstNotShown(std::span<const TipsManager::TipsID> sequence);

    TipsManager& tips;
    const IPlayerComponent& player;
};

}  // namespace qb
