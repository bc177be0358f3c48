#pragma once

#include <cstdint>
#include <memory>

#include "battle/IActivationBattle.h"
#include "rules/Catalogues.h"

namespace qb {

class Enemy;
class PlayerManager;

// Looks up skill records, and carries out the use of a skill: unlike an item, a skill is the player's
// action and takes the turn through the battle controller.
class SkillActivationManager {
public:
    SkillActivationManager(PlayerManager& playerManager, IActivationBattle& battleManager, const SkillData& skills);

    // The first record of the skill catalogue with this identifier, or none.
    const SkillParameter* FetchData(int32_t id) const;

    // The press of skill button `slot` in battle: refused (false, nothing happens) unless the player
    // may act, is not silenced and the skill there is valid with uses left; otherwise one use is spent
    // and the turn runs with the skill's preview (action slot + 1).
    bool ActivateSkill(int32_t slot);

private:
    PlayerManager& playerManager;
    // The battle's current enemy, taken afresh at every use.
    std::shared_ptr<Enemy> enemy;
    IActivationBattle& battleManager;
    const SkillData& skills;
};

}  // namespace qb
