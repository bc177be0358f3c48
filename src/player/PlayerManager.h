#pragma once

#include <functional>
#include <memory>

#include "flow/IPlayerComponent.h"
#include "persistence/IRunDifficultySource.h"
#include "player/Player.h"

namespace qb {

class ICharacterObserver;

// Holds the run's adventurer and hands it out. A load puts a stored adventurer in its place; the
// screens registered on the old one carry over.
class PlayerManager final : public IPlayerComponent, public IRunDifficultySource {
public:
    // A fresh player that has not started a run yet.
    explicit PlayerManager(IRunStatisticsSink& statistics);

    // When the main scene starts: a new player set up for a new run.
    void StartNewRun(const Player::NewRunContext& context);
    Player& GetPlayer() { return *player; }
    const Player& GetPlayer() const { return *player; }
    void SetRelicIconUI(ICharacterObserver* ui) { relicIconUI = ui; }

    // A player read from a run file takes the old one's place with its observers and listeners; the
    // relic bar is rebuilt and the observers are told.
    void ReplacePlayer(std::unique_ptr<Player> loaded);
    // Right after the continue save was loaded: maximum HP +3, ATK +1, DEF +1, a full heal, and the
    // raised state written back into the continue save.
    void OnContinue(const std::function<void()>& writeContinueSave);

    // IPlayerComponent
    bool canActivateSkill(int32_t button_num) const override { return player->canActivateSkill(button_num); }
    bool canActivateItem(int32_t button_num) const override { return player->canActivateItem(button_num); }
    bool GetCanActivateInMove(int32_t button_num) const override;
    int32_t GetHP() const override { return player->GetHP(); }
    Defs::DIFFICULTY_TYPE GetDifficulty() const override { return player->GetDifficulty(); }
    Defs::JOB_TYPE GetJob() const override { return player->GetJob(); }
    int32_t GetManiacLevel() const override { return player->GetManiacLV(); }
    bool HasValidItem(int32_t itemId) const override;
    bool HasValidEquip() const override { return player->GetEquipCount() > 0; }

    // IRunDifficultySource: whichever player is held now.
    RunDifficulty GetRunDifficulty() const override { return {player->GetDifficulty(), player->GetManiacLV()}; }

private:
    static constexpr int32_t CONTINUE_HP_MAX_UP = 3;
    static constexpr int32_t CONTINUE_ATK_UP = 1;
    static constexpr int32_t CONTINUE_DEF_UP = 1;
    static constexpr int32_t CONTINUE_HEAL = 999;

    IRunStatisticsSink& statistics;
    std::unique_ptr<Player> player;
    ICharacterObserver* relicIconUI = nullptr;
};

}  // namespace qb
