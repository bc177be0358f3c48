/*
 * Forwards the item and skill calls of IActivationBattle to the battle controller unchanged, so
 * code such as ActivationManager depends on the interface alone.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "battle/BattleManager.h"
#include "battle/IActivationBattle.h"

namespace qb {

// Hands the use of items and skills to the battle controller.
class BattleActivationLink final : public IActivationBattle {
public:
    explicit BattleActivationLink(BattleManager& battleManager) : battle(battleManager) {}

    const std::shared_ptr<Enemy>& GetEnemy() const override { return battle.GetEnemy(); }
    void CallItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted) override {
        battle.CallItemAnime(battleMotion, isRegisted);
    }
    void RefleshData() override { battle.RefleshData(); }
    void UpdateTurn(int32_t playerSkillID) override { battle.UpdateTurn(playerSkillID); }

private:
    // Not owned, so the controller must outlive this link.
    BattleManager& battle;
};

}  // namespace qb
