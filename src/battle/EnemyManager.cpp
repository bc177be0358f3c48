/*
 * Finds an enemy by stepping down from the requested rank until one has candidates, then leaves
 * the choice to a pick weighted by rarity. Candidate lists are built on first use and kept per
 * rank and difficulty kind.
 */
#include "battle/EnemyManager.h"

#include <string>
#include <vector>

#include "economy/RandomFunc.h"
#include "economy/WeightedPick.h"
#include "rules/InputWrongException.h"

namespace qb {

const EnemyParameter& EnemyManager::GetRandomEnemy(int32_t rank, bool isNormal) const {
    for (int32_t k = rank;; --k) {
        const std::vector<const EnemyParameter*>& candidates = Candidates(k, isNormal);
        if (!candidates.empty())
            return PickWeighted(random, candidates,
                                [this](const EnemyParameter& r) { return RandomFunc::GetRarityRatio(r.Rarity, maniac); });
        if (log) log->Info("Rank " + std::to_string(k) + " enemy not found.");
        // From rank 3 with nothing found, ranks 3, 2 and 1 are tried before the throw; a request
        // of 0 tries only rank 0.
        if (k <= 1) throw InputWrongException();
    }
}

const std::vector<const EnemyParameter*>& EnemyManager::Candidates(int32_t rank, bool isNormal) const {
    // An empty result is stored too, so a rank without candidates is not scanned again.
    const auto [found, added] = candidatePools.try_emplace({rank, isNormal});
    std::vector<const EnemyParameter*>& candidates = found->second;
    if (!added) return candidates;
    for (const EnemyParameter& record : enemyData.EnemyParameterList) {
        if (record.Rank != rank || record.Rarity == Defs::RARITY::Special) continue;
        if (isNormal && record.NerfType == Defs::ENEMY_NERF_TYPE::delete_) continue;
        candidates.push_back(&record);
    }
    return candidates;
}

}  // namespace qb
