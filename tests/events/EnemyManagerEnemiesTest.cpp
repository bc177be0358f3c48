/*
 * Runs the adapter against a real EnemyManager over a small catalogue built in code. EnemyRun
 * fills the records, then a test asks the adapter for an enemy and reads back its ID, ranks,
 * record or name. Each test builds its own EnemyRun, so a language switch stays within one test.
 */
#include "events/EnemyManagerEnemies.h"

#include <gtest/gtest.h>

#include "host/services/RandomSource.h"
#include "persistence/FixedRunDifficulty.h"
#include "text/FixedLanguageSource.h"

namespace qb {
namespace {

struct NoTurn final : ITurnNumberSource {
    int32_t GetTurnNum() const override { return 0; }
};

// Every enemy position with one plain attack; rank 1 except the Goblin at rank 2.
struct EnemyRun {
    // Members are constructed in this order, so the data exists before the manager and adapter
    // that receive it. Both lists are still empty then; the constructor body fills them.
    AttackData attacks;
    EnemyData enemies;
    FixedRunDifficulty run{Defs::DIFFICULTY_TYPE::hard, 0};
    ManiacManager maniac{run};
    RandomSource random{42};
    NoTurn turns;
    EnemyManager manager{enemies, random, maniac};
    FixedLanguageSource language{Defs::LANGUAGE::en};
    EnemyManagerEnemies adapter{manager, EnemyContext{attacks, maniac, random, turns, nullptr}, language};

    EnemyRun() {
        for (int32_t i = 0; i < Defs::ATTACKS_COUNT; ++i) {
            AttackParameter a;
            a.ID = i;
            a.Power = 100;
            attacks.AttackParameterList.push_back(a);
        }
        for (int32_t i = 0; i < Defs::ENEMYS_COUNT; ++i) {
            EnemyParameter p;
            p.ID = i;
            p.NameEN = std::string(Defs::ToString(static_cast<Defs::ENEMYS>(i)));
            p.Name = p.NameEN + "-jp";
            p.HP = 10;
            p.Rank = i == static_cast<int32_t>(Defs::ENEMYS::Goblin) ? 2 : 1;
            p.AttackPattern = {Defs::ATTACKS::Standard};
            p.AttackPatternFrequency = {10};
            p.AttackPatternCoolDown = {0};
            enemies.EnemyParameterList.push_back(p);
        }
    }
};

TEST(EnemyManagerEnemiesTest, ADrawnEnemyRemembersTheRankItWasMetAt) {
    EnemyRun run;
    // Goblin is the only record of rank 2, so the result does not depend on the seed; the final 1
    // must come back as the base rank.
    const auto enemy = run.adapter.CreateRandomEnemy(2, false, 1);
    EXPECT_EQ(enemy->GetID(), static_cast<int32_t>(Defs::ENEMYS::Goblin));
    EXPECT_EQ(enemy->GetBaseRank(), 1);
    EXPECT_EQ(enemy->GetRank(), 2);
}

TEST(EnemyManagerEnemiesTest, AFixedEnemyComesFromItsRecordAndIsNamedInTheLanguageOfTheMoment) {
    EnemyRun run;
    const auto mimic = run.adapter.CreateEnemy(Defs::ENEMYS::Mimic, 4);
    // Compares addresses, so an equal copy of the catalogue record would fail.
    EXPECT_EQ(&mimic->GetEnemyParameter(), &run.enemies.At(Defs::ENEMYS::Mimic));
    EXPECT_EQ(mimic->GetBaseRank(), 4);
    EXPECT_EQ(run.adapter.GetEnemyName(*mimic), "Mimic");
    run.language.Set(Defs::LANGUAGE::jp);
    EXPECT_EQ(run.adapter.GetEnemyName(*mimic), "Mimic-jp");
}

}  // namespace
}  // namespace qb
