#include "battle/EnemyManager.h"

#include <string>
#include <vector>

#include "economy/RandomFunc.h"
#include "economy/WeightedPick.h"
#include "rules/InputWrongException.h"

namespace qb {

const EnemyParameter& EnemyManager::GetRandomEnemy(int32_t rank, bool isNormal) const {
    for (int32_t k = rank;; --k) {
        std::vector<const EnemyParameter*> candidates;
        for (const EnemyParameter& record : enemyData.EnemyParameterList) {
            if (record.Rank != k || record.Rarity == Defs::RARITY::Special) continue;
            if (isNormal && record.NerfType == Defs::ENEMY_NERF_TYPE::delete_) continue;
            candidates.push_back(&record);
        }
        if (!candidates.empty())
            return PickWeighted(random, candidates,
                                [this](const EnemyParameter& r) { return RandomFunc::GetRarityRatio(r.Rarity, maniac); });
        if (log) log->Info("Rank " + std::to_string(k) + " enemy not found.");
        if (k <= 1) throw InputWrongException();
    }
}

}  // namespace qb
