#pragma once

#include <cstdint>
#include <memory>

#include "battle/BattleManager.h"
#include "battle/IBattleTipsChecker.h"
#include "battle/IDungeonClearQuery.h"
#include "dungeon/DungeonManager.h"
#include "economy/IRewardCues.h"
#include "flow/ISoundEffectComponent.h"
#include "text/TipsChecker.h"

namespace qb {

// The tips of a battle's start, and the reward flow's tips and fanfare, as the tips schedule and the
// sound component give them.
class TipsAndSoundCues final : public IBattleTipsChecker, public IRewardCues {
public:
    TipsAndSoundCues(TipsChecker& tipsChecker, ISoundEffectComponent* soundEffects)
        : tips(tipsChecker), sound(soundEffects) {}

    void TipsCheckBattle() override { tips.TipsCheckBattle(); }
    void TipsCheckReward() override { tips.TipsCheckReward(); }
    void TipsCheckRelic() override { tips.TipsCheckRelic(); }
    void PlayFanfare() override {
        if (sound) sound->PlaySE(ISoundEffectComponent::SE::fanfare);
    }

private:
    TipsChecker& tips;
    ISoundEffectComponent* sound;
};

// Dungeon progression as the end of a battle asks it.
class DungeonClearPort final : public IDungeonClearQuery {
public:
    explicit DungeonClearPort(const DungeonManager& dungeonManager) : dungeon(dungeonManager) {}
    bool isGameClearedOnEvent() const override { return dungeon.isGameClearedOnEvent(); }

private:
    const DungeonManager& dungeon;
};

}  // namespace qb
