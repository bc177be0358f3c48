#pragma once

#include <vector>

#include "battle/IBattlePlayerSource.h"

namespace qb {

class PlayerManager;

// The battle's view of the adventurer held by the player manager: whichever player it holds now.
class BattlePlayerSource final : public IBattlePlayerSource {
public:
    explicit BattlePlayerSource(PlayerManager& manager) : playerManager(manager) {}

    Character& GetPlayer() override;
    std::vector<Skill*> GetPlayerSkills() override;

private:
    PlayerManager& playerManager;
};

}  // namespace qb
