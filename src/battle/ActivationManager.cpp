/*
 * Looks an item's effect code up in the effect table and applies the row found there. A code
 * without a row or a failed accuracy draw applies nothing but still refreshes the screens;
 * otherwise the row's ending chooses between a refresh and the item animation.
 */
#include "battle/ActivationManager.h"

#include <functional>

#include "battle/Enemy.h"
#include "battle/ItemEffectTable.h"
#include "host/services/IRandomSource.h"
#include "player/PlayerActivationObj.h"
#include "player/PlayerManager.h"
#include "rules/InputWrongException.h"

namespace qb {

ActivationManager::ActivationManager(PlayerManager& players, IActivationBattle& battle, IRandomSource& randomSource)
    : playerManager(players), BattleManager(battle), random(randomSource) {}

void ActivationManager::ProcessActivatedEffect(const PlayerActivationObj& data) {
    Character& player = playerManager.GetPlayer();
    // Held as a shared pointer, so the raw pointer given to ItemUse stays valid while the effect
    // runs.
    enemy = BattleManager.GetEnemy();

    const ItemEffectRow* row = FindItemEffectRow(data.GetEffectType());
    if (!row) {
        BattleManager.RefleshData();
        return;
    }
    // Such an item must never be usable outside a battle; with no enemy there is nothing to aim at.
    if (row->TouchesEnemy() && !enemy) throw InputWrongException();
    // Accuracy 70 succeeds on draws below 70; a row without accuracyDraw uses up no random number.
    if (row->accuracyDraw && random.Range(0, 100) >= data.GetAccuracy()) {
        BattleManager.RefleshData();
        return;
    }

    const std::function<void(int32_t)> particular = [this](int32_t id) { ParticularProcess(id); };
    ItemUse use{player, enemy.get(), data, random, particular};
    const ItemEnding ending = row->apply(use);
    if (ending.refresh)
        BattleManager.RefleshData();
    else
        BattleManager.CallItemAnime(ending.motion, ending.isRegisted);
}

}  // namespace qb
