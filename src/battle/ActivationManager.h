#pragma once

#include <cstdint>
#include <memory>

#include "battle/IActivationBattle.h"
#include "rules/ActivationParameter.h"

namespace qb {

class Enemy;
class IRandomSource;
class PlayerActivationObj;
class PlayerManager;

// Carries out an item: its effect code with its two parameters, accuracy and elements, on the player
// or the battle's enemy, then its animation or a refresh of the screens. An item costs no turn.
class ActivationManager {
public:
    ActivationManager(PlayerManager& playerManager, IActivationBattle& battleManager, IRandomSource& random);
    virtual ~ActivationManager() = default;
    ActivationManager(const ActivationManager&) = delete;
    ActivationManager& operator=(const ActivationManager&) = delete;

    virtual const ActivationParameter* FetchData(int32_t id) const = 0;
    virtual void ParticularProcess(int32_t id) = 0;

    // A failed accuracy draw applies nothing and only refreshes the screens. An effect that touches
    // the enemy when no battle is running is InputWrongException, and nothing is applied.
    void ProcessActivatedEffect(const PlayerActivationObj& data);

protected:
    PlayerManager& playerManager;
    // The battle's current enemy, taken afresh at every use.
    std::shared_ptr<Enemy> enemy;

private:
    IActivationBattle& BattleManager;
    IRandomSource& random;
};

}  // namespace qb
