#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "rules/Defs.h"
#include "rules/ItemEffectTargets.h"

namespace qb {

class Character;
class IRandomSource;
class PlayerActivationObj;

// What one item use works on: the user, the battle's enemy (none outside a battle), the item and the
// random source of its draws.
struct ItemUse {
    Character& player;
    Character* enemy;
    const PlayerActivationObj& data;
    IRandomSource& random;
    // The item-specific behaviours, by the item's identifier.
    const std::function<void(int32_t)>& particularProcess;
};

// How an item's use ends: with its animation (resisted shows the resisted mark over the enemy), or by
// refreshing the screens at once.
struct ItemEnding {
    bool refresh = true;
    Defs::BATTLE_MOTION motion = Defs::BATTLE_MOTION::none;
    bool isRegisted = false;

    static constexpr ItemEnding Refresh() { return {}; }
    static constexpr ItemEnding Anime(Defs::BATTLE_MOTION m, bool resisted = false) { return {false, m, resisted}; }
};

// One row per item effect code. Whom it acts on is the rules' one table of sides
// (rules/ItemEffectTargets.h), which the catalogue checks read as well.
struct ItemEffectRow {
    int32_t effectType;
    bool accuracyDraw;  // the effect lands only when R(0, 100) < the item's accuracy
    ItemEnding (*apply)(ItemUse& use);

    bool TouchesEnemy() const { return ItemEffectTouchesEnemy(effectType); }
};

// The row of an effect code; nullptr for a code no row names (such an item does nothing).
const ItemEffectRow* FindItemEffectRow(int32_t effectType);
// Every row, in code order.
std::span<const ItemEffectRow> ItemEffectRows();

}  // namespace qb
