#include "battle/BattlePlayerSource.h"

#include "player/PlayerManager.h"

namespace qb {

Character& BattlePlayerSource::GetPlayer() { return playerManager.GetPlayer(); }

std::vector<Skill*> BattlePlayerSource::GetPlayerSkills() {
    std::vector<Skill*> skills;
    Player& player = playerManager.GetPlayer();
    for (int32_t i = 0; i < player.GetPlayerSkills().Count(); ++i) skills.push_back(player.GetSkill(i).get());
    return skills;
}

}  // namespace qb
