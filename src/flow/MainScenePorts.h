#pragma once

#include <cstdint>
#include <memory>

#include "battle/BattleManager.h"
#include "battle/IActivationBattle.h"
#include "battle/IBattleTipsChecker.h"
#include "battle/IDungeonClearQuery.h"
#include "dungeon/DungeonManager.h"
#include "economy/IRewardCues.h"
#include "flow/ISoundEffectComponent.h"
#include "text/TipsChecker.h"

namespace qb {

// The battle controller as the use of items and skills reaches it.
class BattleActivationPort final : public IActivationBattle {
public:
    explicit BattleActivationPort(BattleManager& battleManager) : battle(battleManager) {}

    const std::shared_ptr<Enemy>& GetEnemy() const override { return battle.GetEnemy(); }
    void CallItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted) override {
        battle.CallItemAnime(battleMotion, isRegisted);
    }
    void RefleshData() override { battle.RefleshData(); }
    void UpdateTurn(int32_t playerSkillID) override { battle.UpdateTurn(playerSkillID); }

private:
    BattleManager& battle;
};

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
