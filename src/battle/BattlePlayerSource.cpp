#include "battle/BattlePlayerSource.h"

#include "player/PlayerManager.h"

namespace qb {

Character& BattlePlayerSource::GetPlayer() { return playerManager.GetPlayer(); }

std::vector<Skill*> BattlePlayerSource::GetPlayerSkills() {
    // The raw slots, without a shared owner made and dropped for each: asked at every preview.
    const PlayerObjContainer& slots = playerManager.GetPlayer().GetPlayerSkills();
    std::vector<Skill*> skills;
    skills.reserve(static_cast<size_t>(slots.Count()));
    for (int32_t i = 0; i < slots.Count(); ++i) skills.push_back(ObjAs<Skill>(slots.At(i).get()));
    return skills;
}

}  // namespace qb
