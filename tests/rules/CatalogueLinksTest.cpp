/*
 * Hands hand-built catalogues to CheckCatalogueLinks and compares the problem lines it returns,
 * wording and order included. The Enemy helper builds the enemy records, and a set of four
 * pointers (attacks, enemies, growth, dungeons) carries the catalogues to the check. One test
 * breaks links to attacks and bosses; the other passes null for the catalogues that the links
 * point to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/CatalogueLinks.h"

namespace qb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Defs::ATTACKS;
using Defs::ENEMYS;

EnemyParameter Enemy(std::string name, int32_t rank, Defs::RARITY rarity, std::vector<ATTACKS> attacks) {
    EnemyParameter e;
    e.NameEN = std::move(name);
    e.Rank = rank;
    e.Rarity = rarity;
    // Both parallel lists are sized before attacks is moved from below; after the move its size
    // could be 0 and the lists would no longer match AttackPattern.
    e.AttackPatternFrequency.assign(attacks.size(), 10);
    e.AttackPatternCoolDown.assign(attacks.size(), 0);
    e.AttackPattern = std::move(attacks);
    return e;
}

// A store cannot show these two, because AttackData and EnemyData must hold one record per member; the
// links are still checked against the catalogues as loaded.
TEST(CatalogueLinksTest, AttacksAndBossesNamedOutsideTheirCataloguesAreReported) {
    AttackData attacks;
    // Two records make positions 0 and 1 valid, so Standard resolves while Fireball, at position
    // 2, does not.
    attacks.AttackParameterList.resize(2);  // Standard, Powerful
    EnemyData enemies;
    enemies.EnemyParameterList.push_back(Enemy("Slime", 1, Defs::RARITY::Common, {ATTACKS::Standard, ATTACKS::Fireball}));
    enemies.EnemyParameterList.back().ManiacReplacer.push_back({ATTACKS::Standard, ATTACKS::Smash, 5, 0});
    StatusChangeData growth;
    growth.StatusChangeParameterList.resize(1);
    DungeonData dungeons;
    DungeonLevelParameter level;
    level.NameEN = "B1";
    level.RoomParameters.push_back({"", 0, 3, 1, 100, 0, 0, 0, 0});
    // Slime is the one enemy record, so candidate 0 resolves and the report names candidate 1.
    level.BossParameters.push_back({"", 3, {ENEMYS::Slime, ENEMYS::Mimic}});
    dungeons.DungeonParameterList.push_back({"", "Cave", {level}});

    EXPECT_THAT(CheckCatalogueLinks({&attacks, &enemies, &growth, &dungeons}),
                ElementsAre("EnemyData.json: EnemyParameterList[0] (Slime).AttackPattern[1]: attack Fireball is not in "
                            "AttackData.json (2 records)",
                            "EnemyData.json: EnemyParameterList[0] (Slime).ManiacReplacer[0].NewAttackPattern: attack "
                            "Smash is not in AttackData.json (2 records)",
                            "DungeonData.json: DungeonParameterList[0] (Cave).LevelParameters[0] (B1).BossParameters[0]."
                            "EnemyCandidate[1]: enemy Mimic is not in EnemyData.json (1 records)"));
}

TEST(CatalogueLinksTest, ACatalogueThatFailedToLoadLeavesItsLinksUnchecked) {
    EnemyData enemies;
    // Neither Fireball nor rank 5 can be looked up here: a null catalogue skips the check, where
    // an empty one would have reported both.
    enemies.EnemyParameterList.push_back(Enemy("Slime", 5, Defs::RARITY::Special, {ATTACKS::Fireball}));
    EXPECT_THAT(CheckCatalogueLinks({nullptr, &enemies, nullptr, nullptr}), IsEmpty());
}

}  // namespace
}  // namespace qb
