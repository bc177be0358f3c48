#pragma once

#include <cstdint>

#include "persistence/IRunDifficultySource.h"

namespace qb {

// Answers whether a maniac modifier applies to the current run. A run at maniac level n has exactly
// the modifiers 0 to n - 1; normal and hard runs have none. Each modifier is applied by the rule it
// changes.
class ManiacManager {
public:
    enum class Type : int32_t {
        EnemyStatus = 0,        // ordinary enemies: HP x 110 / 100, ATK percentage + 10
        ItemValue = 1,          // bought objects: a price below 26 counts as 25, price percentage + 20
        Damoul = 2,             // the last boss rises again in a second form
        Skill1 = 3,             // enemies use their maniac replacement attacks
        SkillUseNum = 4,        // a skill's uses become (uses x 3 + 2) / 4
        Boss = 5,               // special enemies of rank 4 to 7: HP x 110 / 100, ATK percentage + 10
        Event = 6,              // harsher random events
        CursedByElement = 7,    // every run starts with an elemental curse relic
        IncreaseRareEnemy = 8,  // rare entries weigh 3 instead of 1
        EnemyStatus2 = 9        // ordinary enemies: ATK percentage + 10 more, DEF x 110 / 100
    };
    static constexpr int32_t TYPE_COUNT = 10;

    explicit ManiacManager(const IRunDifficultySource& runSource) : run(runSource) {}

    // Whether the modifier applies to the current run.
    bool IsActive(Type type) const;
    // Whether the modifier belongs to the given maniac level, whatever run is being played.
    static bool IsActive(Type type, int32_t maniacLV);

    RunDifficulty GetRunDifficulty() const { return run.GetRunDifficulty(); }

private:
    const IRunDifficultySource& run;
};

}  // namespace qb
