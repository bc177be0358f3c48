#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "persistence/IContinueBonusTarget.h"
#include "persistence/IRunStatisticsSink.h"
#include "persistence/ISaveLoadTarget.h"
#include "player/Player.h"
#include "player/PlayerManager.h"

namespace qb {

// The adventurer's part of a run file: the player held by the PlayerManager in its stored form, read
// back into a new Player that takes the old one's place, and the continue bonus.
class PlayerSaveTarget final : public ISaveLoadTarget, public IContinueBonusTarget {
public:
    PlayerSaveTarget(PlayerManager& playerManager, Player::Catalogues catalogues, IRunStatisticsSink& statistics)
        : players(playerManager), objects(catalogues), sink(statistics) {}

    nlohmann::json Save() const override;
    // The stored player is read whole first (a DataFileError names the member); the step only swaps it in.
    AdoptStep Load(const nlohmann::json& stored) override;
    void OnContinue(const std::function<void()>& writeContinueSave) override { players.OnContinue(writeContinueSave); }

private:
    PlayerManager& players;
    Player::Catalogues objects;
    IRunStatisticsSink& sink;
};

}  // namespace qb
