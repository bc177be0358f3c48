/*
 * Turns records from the enemy manager into new Enemy objects, each built with the stored context.
 */
#include "events/EnemyManagerEnemies.h"

namespace qb {

// Only rank selects the record; baseRank goes to the new enemy. ChoiceGuardianBattle passes r + 1
// and r.
std::shared_ptr<Enemy> EnemyManagerEnemies::CreateRandomEnemy(int32_t rank, bool isNormal, int32_t baseRank) {
    const EnemyParameter& record = manager.GetRandomEnemy(rank, isNormal);
    return std::make_shared<Enemy>(record, baseRank, context);
}

std::shared_ptr<Enemy> EnemyManagerEnemies::CreateEnemy(Defs::ENEMYS id, int32_t baseRank) {
    return std::make_shared<Enemy>(manager.GetData(id), baseRank, context);
}

std::string EnemyManagerEnemies::GetEnemyName(const Enemy& enemy) const {
    return enemy.GetName(language.CurrentLanguage());
}

}  // namespace qb
