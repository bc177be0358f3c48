/*
 * Checks which maniac modifiers a run has. Modifier t is active when t is below the level, and
 * just on a maniac run; on normal and hard the level is ignored. ManiacManager refers to the run
 * it is given and asks it afresh at each question.
 */
#include <gtest/gtest.h>

#include "persistence/FixedRunDifficulty.h"
#include "persistence/ManiacManager.h"

namespace qb {
namespace {

using Type = ManiacManager::Type;
using Defs::DIFFICULTY_TYPE;

// Every modifier below the level, none at or above it.
void ExpectActiveExactlyBelow(const ManiacManager& maniac, int32_t level) {
    for (int32_t t = 0; t < ManiacManager::TYPE_COUNT; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(maniac.IsActive(static_cast<Type>(t)), t < level);
    }
}

TEST(ManiacManagerTest, AManiacRunHasTheModifiersBelowItsLevel) {
    for (const int32_t level : {0, 1, 3, 7, 10}) {
        SCOPED_TRACE(level);
        // A named object, since the manager asks the run later and must not outlive it.
        const FixedRunDifficulty run(DIFFICULTY_TYPE::maniac, level);
        ExpectActiveExactlyBelow(ManiacManager(run), level);
    }
    // The loop works on bare numbers and would pass if two modifiers swapped places; these named
    // checks tie EnemyStatus to 0 and Event to a number below 7.
    const FixedRunDifficulty levelOne(DIFFICULTY_TYPE::maniac, 1);
    EXPECT_TRUE(ManiacManager(levelOne).IsActive(Type::EnemyStatus));
    EXPECT_FALSE(ManiacManager(levelOne).IsActive(Type::ItemValue));
    const FixedRunDifficulty levelSeven(DIFFICULTY_TYPE::maniac, 7);
    EXPECT_TRUE(ManiacManager(levelSeven).IsActive(Type::Event));
    EXPECT_FALSE(ManiacManager(levelSeven).IsActive(Type::CursedByElement));
}

TEST(ManiacManagerTest, NormalAndHardRunsHaveNoModifierWhateverTheLevelSays) {
    for (const DIFFICULTY_TYPE difficulty : {DIFFICULTY_TYPE::normal, DIFFICULTY_TYPE::hard}) {
        const FixedRunDifficulty run(difficulty, 10);
        ExpectActiveExactlyBelow(ManiacManager(run), 0);
    }
}

TEST(ManiacManagerTest, TheRunIsAskedAtEveryQuestionSoALoadedRunCounts) {
    FixedRunDifficulty run(DIFFICULTY_TYPE::hard, 0);
    const ManiacManager maniac(run);
    EXPECT_FALSE(maniac.IsActive(Type::Damoul));
    // The manager already exists here, so a level copied at construction would still say no.
    run.Set(DIFFICULTY_TYPE::maniac, 3);
    EXPECT_TRUE(maniac.IsActive(Type::Damoul));
}

TEST(ManiacManagerTest, TheLevelFormAnswersForAnyLevel) {
    // EnemyStatus2 is number 9: active at level 10, not yet at 9.
    EXPECT_TRUE(ManiacManager::IsActive(Type::EnemyStatus2, 10));
    EXPECT_FALSE(ManiacManager::IsActive(Type::EnemyStatus2, 9));
    EXPECT_FALSE(ManiacManager::IsActive(Type::EnemyStatus, 0));
}

}  // namespace
}  // namespace qb
