#pragma once

#include <cstdint>
#include <memory>

#include "battle/IBattleOutcomeListener.h"
#include "battle/IModalAnimeCounter.h"
#include "economy/ISlotButtonGate.h"
#include "flow/GameManager.h"
#include "flow/IMoveStateEntry.h"

namespace qb {

// The GameManager as the parts of the main scene that name only a slice of it see it: the end of a
// battle, the count of modal animations, the return to walking and the gate of the slot buttons.
// Every call goes straight through.
class GameManagerPorts final : public IBattleOutcomeListener,
                               public IModalAnimeCounter,
                               public IMoveStateEntry,
                               public ISlotButtonGate {
public:
    explicit GameManagerPorts(GameManager& gameManager) : game(gameManager) {}

    // IBattleOutcomeListener
    void EnterRewardState(std::shared_ptr<Enemy> enemy) override { game.EnterRewardState(std::move(enemy)); }
    void DefeatBoss() override { game.DefeatBoss(); }
    void OnGameOver() override { game.OnGameOver(); }
    void SetLastBossSecondForm() override { game.SetLastBossSecondForm(); }

    // IModalAnimeCounter
    void AddModalAnime() override { game.AddModalAnime(); }
    void RemoveModalAnime() override { game.RemoveModalAnime(); }
    bool IsAnimating() const override { return game.IsAnimating(); }

    // IMoveStateEntry
    void EnterMoveState() override { game.EnterMoveState(); }

    // ISlotButtonGate
    bool isAllowItemButton(int32_t button_num) const override { return game.isAllowItemButton(button_num); }
    bool isAllowSkillButton(int32_t button_num) const override { return game.isAllowSkillButton(button_num); }

private:
    GameManager& game;
};

}  // namespace qb
