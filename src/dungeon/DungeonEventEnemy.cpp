/*
 * Carries a monster room's enemy from creation into battle and through the save file. The enemy is
 * handed over as a shared pointer, so the room and the fight refer to the same object.
 */
#include "dungeon/DungeonEventEnemy.h"

#include <stdexcept>
#include <utility>

#include "battle/Enemy.h"
#include "flow/GameManager.h"
#include "persistence/StoredMember.h"

namespace qb {

DungeonEventEnemy::DungeonEventEnemy(std::shared_ptr<Enemy> e) : enemy(std::move(e)) {
    // ToJson dereferences the enemy without a check, so a null must be refused here.
    if (!enemy) throw std::invalid_argument("DungeonEventEnemy: a monster room needs its enemy");
}

void DungeonEventEnemy::DoEvent(Player&, const DungeonEventContext& context) {
    context.gameManager.EnterBattleState(enemy);
}

nlohmann::json DungeonEventEnemy::ToJson() const { return {{"kind", KIND}, {"enemy", enemy->ToJson()}}; }

std::shared_ptr<DungeonEventEnemy> DungeonEventEnemy::FromJson(const nlohmann::json& j,
                                                               const DungeonRestoreContext& context) {
    const auto& stored = StoredMember::Get(j, KIND, "enemy");
    // Rebuilt from its stored form and the restore context, with no new enemy draw.
    std::shared_ptr<Enemy> enemy = ReadAt(std::string(KIND) + ".enemy", [&] {
        return std::shared_ptr<Enemy>(Enemy::FromJson(stored, context.enemies, context.enemyContext));
    });
    return std::make_shared<DungeonEventEnemy>(std::move(enemy));
}

}  // namespace qb
