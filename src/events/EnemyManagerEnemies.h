#pragma once

#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "events/IEventEnemies.h"
#include "text/ILanguageSource.h"

namespace qb {

// The events' enemies: records drawn or fetched by the EnemyManager and made battle-ready for this
// run; names in the language of the moment.
class EnemyManagerEnemies final : public IEventEnemies {
public:
    EnemyManagerEnemies(const EnemyManager& enemyManager, const EnemyContext& enemyContext,
                        const ILanguageSource& languageSource)
        : manager(enemyManager), context(enemyContext), language(languageSource) {}

    std::shared_ptr<Enemy> CreateRandomEnemy(int32_t rank, bool isNormal, int32_t baseRank) override;
    std::shared_ptr<Enemy> CreateEnemy(Defs::ENEMYS id, int32_t baseRank) override;
    std::string GetEnemyName(const Enemy& enemy) const override;

private:
    const EnemyManager& manager;
    EnemyContext context;
    const ILanguageSource& language;
};

}  // namespace qb
