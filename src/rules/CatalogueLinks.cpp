/*
 * Checks the references that cross from one catalogue into another once the catalogues have been
 * loaded. CheckCatalogueLinks runs a check when both catalogues it compares are present, so a null
 * pointer in the set skips a check and is not itself a problem. The checks treat attack and enemy
 * identifiers as positions in the target list, which is why they compare them with its size.
 * Findings go into one collector per reported file, and the collectors are joined in the order
 * enemies, growth tables, dungeons.
 */
#include "rules/CatalogueLinks.h"

#include <algorithm>
#include <map>

#include "rules/CatalogueProblems.h"

namespace qb {

namespace {

void CheckEnemyAttacks(const EnemyData& enemies, const AttackData& attacks, CatalogueProblems& problems) {
    const size_t known = attacks.AttackParameterList.size();
    // The end of the message is the same for every bad attack of this run, so it is built once,
    // outside the loops.
    const std::string where = " is not in " + CatalogueFileOf(AttackData::RESOURCE_NAME) + " (" + std::to_string(known) +
                              " records)";
    const auto check = [&](Defs::ATTACKS attack, const std::string& path) {
        // Valid positions run from 0 to known - 1: with 200 records, 199 passes and 200 is
        // reported. A negative value would wrap to a huge number in the cast and be reported too.
        if (static_cast<size_t>(attack) >= known)
            problems.Add(path, "attack " + std::string(Defs::ToString(attack)) + where);
    };
    for (size_t i = 0; i < enemies.EnemyParameterList.size(); ++i) {
        const auto& enemy = enemies.EnemyParameterList[i];
        const std::string path = RecordPath("EnemyParameterList", i, DisplayName(enemy));
        for (size_t k = 0; k < enemy.AttackPattern.size(); ++k)
            check(enemy.AttackPattern[k], RecordPath(path + ".AttackPattern", k, ""));
        // Both sides of a replacement must exist, the attack being replaced and the new one. They
        // get separate paths, such as "EnemyParameterList[2]
        // (Ogre).ManiacReplacer[0].NewAttackPattern", so a record with two bad values gives two
        // lines.
        for (size_t k = 0; k < enemy.ManiacReplacer.size(); ++k) {
            const std::string at = RecordPath(path + ".ManiacReplacer", k, "");
            check(enemy.ManiacReplacer[k].AttackPatternReplace, at + ".AttackPatternReplace");
            check(enemy.ManiacReplacer[k].NewAttackPattern, at + ".NewAttackPattern");
        }
    }
}

void CheckBossCandidates(const DungeonData& dungeons, const EnemyData& enemies, CatalogueProblems& problems) {
    const size_t known = enemies.EnemyParameterList.size();
    ForEachDungeonLevel(dungeons, [&](const DungeonLevelParameter& level, size_t, const std::string& levelPath) {
        for (size_t b = 0; b < level.BossParameters.size(); ++b) {
            const auto& boss = level.BossParameters[b];
            // RecordPath gets the boss's name here, but an empty name for the candidates below, so
            // a line reads "….BossParameters[0] (name).EnemyCandidate[1]".
            const std::string path = RecordPath(levelPath + ".BossParameters", b, boss.Name) + ".EnemyCandidate";
            for (size_t c = 0; c < boss.EnemyCandidate.size(); ++c) {
                const Defs::ENEMYS candidate = boss.EnemyCandidate[c];
                if (static_cast<size_t>(candidate) < known) continue;
                problems.Add(RecordPath(path, c, ""), "enemy " + std::string(Defs::ToString(candidate)) + " is not in " +
                                                          CatalogueFileOf(EnemyData::RESOURCE_NAME) + " (" +
                                                          std::to_string(known) + " records)");
            }
        }
    });
}

// One line per missing rank, naming the first enemy of that rank.
void CheckGrowthTables(const EnemyData& enemies, const StatusChangeData& growth, CatalogueProblems& problems) {
    const auto tables = static_cast<int64_t>(growth.StatusChangeParameterList.size());
    // Keyed by rank, so the lines come out in ascending rank order whatever the order of the
    // enemies. try_emplace leaves an existing entry alone: ranks 7, 6, 7 against 5 tables give one
    // line for 6 and one for 7, the latter naming the earlier enemy.
    std::map<int32_t, std::string> firstEnemyOfMissingRank;
    for (size_t i = 0; i < enemies.EnemyParameterList.size(); ++i) {
        const auto& enemy = enemies.EnemyParameterList[i];
        // Rank r uses record r - 1, so ranks 1 to tables are covered. With 5 tables, rank 5 passes
        // while 0 and 6 are missing; with an empty list every rank is missing.
        if (enemy.Rank < 1 || enemy.Rank > tables)
            firstEnemyOfMissingRank.try_emplace(enemy.Rank, RecordPath("EnemyParameterList", i, DisplayName(enemy)));
    }
    for (const auto& [rank, enemy] : firstEnemyOfMissingRank)
        problems.Add("StatusChangeParameterList",
                     std::to_string(tables) + " records, no growth table for rank " + std::to_string(rank) + " of " +
                         CatalogueFileOf(EnemyData::RESOURCE_NAME) + " " + enemy + ", expected one record per rank from 1");
}

// A random encounter draws among the enemies of its rank that are not Special.
void CheckRoomRanks(const DungeonData& dungeons, const EnemyData& enemies, CatalogueProblems& problems) {
    // Scans the whole enemy list for each room. A rank whose enemies are all Special counts as not
    // drawable, the same as a rank with no enemies.
    const auto drawable = [&](int32_t rank) {
        return std::ranges::any_of(enemies.EnemyParameterList, [&](const EnemyParameter& e) {
            return e.Rank == rank && e.Rarity != Defs::RARITY::Special;
        });
    };
    ForEachDungeonLevel(dungeons, [&](const DungeonLevelParameter& level, size_t, const std::string& levelPath) {
        for (size_t r = 0; r < level.RoomParameters.size(); ++r) {
            const auto& room = level.RoomParameters[r];
            if (drawable(room.Rank)) continue;
            problems.Add(RecordPath(levelPath + ".RoomParameters", r, room.Name) + ".Rank",
                         std::to_string(room.Rank) + ", expected a rank with an enemy in " +
                             CatalogueFileOf(EnemyData::RESOURCE_NAME) + " that is not Special");
        }
    });
}

}  // namespace

std::vector<std::string> CheckCatalogueLinks(const CatalogueSet& set) {
    // Each collector is named after the file its lines will start with. ThrowIfAny is not called
    // on them: the lines are returned, so the caller can merge them with load problems.
    CatalogueProblems enemyProblems(CatalogueFileOf(EnemyData::RESOURCE_NAME));
    CatalogueProblems growthProblems(CatalogueFileOf(StatusChangeData::RESOURCE_NAME));
    CatalogueProblems dungeonProblems(CatalogueFileOf(DungeonData::RESOURCE_NAME));
    if (set.enemies && set.attacks) CheckEnemyAttacks(*set.enemies, *set.attacks, enemyProblems);
    if (set.enemies && set.growth) CheckGrowthTables(*set.enemies, *set.growth, growthProblems);
    if (set.dungeons && set.enemies) {
        CheckBossCandidates(*set.dungeons, *set.enemies, dungeonProblems);
        CheckRoomRanks(*set.dungeons, *set.enemies, dungeonProblems);
    }
    std::vector<std::string> lines;
    for (const auto* problems : {&enemyProblems, &growthProblems, &dungeonProblems})
        lines.insert(lines.end(), problems->Lines().begin(), problems->Lines().end());
    return lines;
}

}  // namespace qb
