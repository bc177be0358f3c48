#pragma once

#include <vector>

namespace qb {

class Character;
class Skill;

// The run's adventurer as the battle sees it, asked afresh at every use (a load replaces the player).
class IBattlePlayerSource {
public:
    virtual ~IBattlePlayerSource() = default;
    virtual Character& GetPlayer() = 0;
    // The object of each skill slot, in slot order; an empty slot holds an invalid skill.
    virtual std::vector<Skill*> GetPlayerSkills() = 0;
};

}  // namespace qb
