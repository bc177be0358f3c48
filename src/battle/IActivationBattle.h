#pragma once

#include <cstdint>
#include <memory>

#include "rules/Defs.h"

namespace qb {

class Enemy;

// The battle controller as the use of an item or a skill reaches it. Outside a battle there is no
// enemy, and the controller only refreshes the player's screens.
class IActivationBattle {
public:
    virtual ~IActivationBattle() = default;
    // The opponent of the battle now running; none outside a battle.
    virtual const std::shared_ptr<Enemy>& GetEnemy() const = 0;
    // Shows an item's effect (isRegisted: the enemy resisted); the presentation calls RefleshData when
    // it has been shown.
    virtual void CallItemAnime(Defs::BATTLE_MOTION battleMotion, bool isRegisted) = 0;
    // Settles a death or rebuilds the previews and refreshes the screens.
    virtual void RefleshData() = 0;
    // The player's action: key 0 is the normal attack, slot + 1 a skill whose use has been counted.
    virtual void UpdateTurn(int32_t playerSkillID) = 0;
};

}  // namespace qb
