/*
 * Checks how EnemyManager looks up enemy records and draws one of a given rank by weight. Each
 * test builds a fresh Fixture, scripts the draws, and compares the chosen identifier, the bound of
 * the draw and the logged lines.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/EnemyManager.h"
#include "host/null/ScriptedRandomSource.h"
#include "persistence/FixedRunDifficulty.h"
#include "rules/InputWrongException.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using Defs::ENEMY_NERF_TYPE;
using Defs::RARITY;

// Copies each line into a string of its own, since a string_view need not outlive the call; the
// level is dropped.
struct LogLines final : ILog {
    void Write(Level, std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

EnemyParameter Record(int32_t id, int32_t rank, RARITY rarity, ENEMY_NERF_TYPE nerf = ENEMY_NERF_TYPE::none) {
    EnemyParameter p;
    p.ID = id;
    p.Rank = rank;
    p.Rarity = rarity;
    p.NerfType = nerf;
    return p;
}

// The manager is declared last because it is built from the members above it. Tests change the
// list and the difficulty afterwards, and those changes have to show in the next draw.
struct Fixture {
    EnemyData data;
    FixedRunDifficulty run{Defs::DIFFICULTY_TYPE::hard, 0};
    ManiacManager maniac{run};
    ScriptedRandomSource random;
    LogLines log;
    EnemyManager manager{data, random, maniac, &log};

    Fixture() {
        // Each identifier equals its index. Rank 2 holds a special enemy, and rank 3 one that is
        // marked delete.
        data.EnemyParameterList = {Record(0, 1, RARITY::Common),
                                   Record(1, 2, RARITY::Common),
                                   Record(2, 2, RARITY::Rare),
                                   Record(3, 2, RARITY::Special),
                                   Record(4, 3, RARITY::Common, ENEMY_NERF_TYPE::delete_),
                                   Record(5, 3, RARITY::UnCommon)};
    }
};

TEST(EnemyManagerTest, AnEnemyIsFoundByItsIdentifier) {
    Fixture f;
    EXPECT_EQ(f.manager.GetData(Defs::ENEMYS::Golem).ID, 5);
}

TEST(EnemyManagerTest, RandomEnemiesAreWeighedByRarityAndSpecialOnesNeverDrawn) {
    struct Case { int32_t maniacLV, draw, total, id; };
    // A common enemy weighs 10 and a rare one 1, so of 11 the draw 10 is the rare one. At maniac
    // level 9 the rare one weighs 3, and the draws 10 to 12 of 13 pick it.
    for (const Case c : {Case{0, 9, 11, 1}, {0, 10, 11, 2}, {9, 10, 13, 2}, {9, 12, 13, 2}, {9, 9, 13, 1}}) {
        SCOPED_TRACE(c.draw);
        Fixture f;
        f.run.Set(Defs::DIFFICULTY_TYPE::maniac, c.maniacLV);
        f.random.Push(c.draw);
        EXPECT_EQ(f.manager.GetRandomEnemy(2, false).ID, c.id);
        EXPECT_EQ(f.random.History().at(0).b, c.total);
    }
}

TEST(EnemyManagerTest, OnNormalEnemiesMarkedDeleteAreNeverDrawn) {
    Fixture f;
    f.random.Push({0, 4, 10});
    EXPECT_EQ(f.manager.GetRandomEnemy(3, true).ID, 5);
    // Only the uncommon enemy, of weight 5, is left once the marked one is excluded.
    EXPECT_EQ(f.random.History().at(0).b, 5);
    EXPECT_EQ(f.manager.GetRandomEnemy(3, false).ID, 4);  // R(0, 15): 4 is the common one
    EXPECT_EQ(f.manager.GetRandomEnemy(3, false).ID, 5);
}

TEST(EnemyManagerTest, AnEmptyRankFallsBackToTheOneBelowWithALogLine) {
    Fixture f;
    // Now both enemies of rank 3 are excluded, so the single scripted draw is spent on rank 2.
    f.data.EnemyParameterList[5].NerfType = ENEMY_NERF_TYPE::delete_;
    f.random.Push(0);
    EXPECT_EQ(f.manager.GetRandomEnemy(3, true).ID, 1);
    EXPECT_THAT(f.log.lines, ElementsAre("Rank 3 enemy not found."));
}

TEST(EnemyManagerTest, NoCandidateEvenAtRankOneIsAnError) {
    Fixture f;
    // The only enemy of rank 1 becomes undrawable, and there is no lower rank to fall back to.
    f.data.EnemyParameterList[0].Rarity = RARITY::Special;
    EXPECT_THROW(f.manager.GetRandomEnemy(1, false), InputWrongException);
    EXPECT_THAT(f.log.lines, ElementsAre("Rank 1 enemy not found."));
}

}  // namespace
}  // namespace qb
