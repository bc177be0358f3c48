/*
 * Finds skill records and spends a skill's use before handing the turn to the battle.
 */
#include "battle/SkillActivationManager.h"

#include "player/PlayerManager.h"

namespace qb {

SkillActivationManager::SkillActivationManager(PlayerManager& players, IActivationBattle& battle,
                                               const SkillData& skillData)
    : playerManager(players), battleManager(battle), skills(skillData) {}

const SkillParameter* SkillActivationManager::FetchData(int32_t id) const { return skills.FindById(id); }

bool SkillActivationManager::ActivateSkill(int32_t slot) {
    Player& player = playerManager.GetPlayer();
    // This test comes before any change, so a refused press costs no use and no turn; slot 0 runs
    // as action 1.
    if (!player.canActivateSkill(slot)) return false;
    enemy = battleManager.GetEnemy();
    player.GetSkill(slot)->CountTimesOfUse();
    battleManager.UpdateTurn(slot + 1);
    return true;
}

}  // namespace qb
