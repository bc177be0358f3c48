#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "host/services/ILog.h"
#include "host/services/IRandomSource.h"
#include "persistence/ManiacManager.h"
#include "rules/Catalogues.h"
#include "rules/EnemyParameter.h"

namespace qb {

// Draws the enemies of monster rooms and events from the enemy catalogue, by rank and rarity.
class EnemyManager {
public:
    EnemyManager(const EnemyData& enemies, IRandomSource& randomSource, const ManiacManager& maniacManager,
                 ILog* logSink = nullptr)
        : enemyData(enemies), random(randomSource), maniac(maniacManager), log(logSink) {}

    const EnemyParameter& GetData(Defs::ENEMYS ID) const { return enemyData.At(ID); }
    // A weighted pick among the non-special records of the rank (on normal difficulty also without
    // those never drawn there); an empty rank falls back to the one below, and rank 1 without a
    // candidate raises InputWrongException.
    const EnemyParameter& GetRandomEnemy(int32_t rank, bool isNormal) const;

private:
    // The candidates of one rank, in catalogue order, gathered at the first draw of that rank and
    // difficulty kind: the catalogue does not change while the rules run.
    const std::vector<const EnemyParameter*>& Candidates(int32_t rank, bool isNormal) const;

    const EnemyData& enemyData;
    IRandomSource& random;
    const ManiacManager& maniac;
    ILog* log;
    mutable std::map<std::pair<int32_t, bool>, std::vector<const EnemyParameter*>> candidatePools;
};

}  // namespace qb
