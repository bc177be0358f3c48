#pragma once

#include <cstdint>
#include <optional>

namespace qb {

// Whom an item's effect code acts on: the one table of the sides, read by the battle's item effect
// table (battle/ItemEffectTable.h) and by the catalogue checks, which do without the battle.
enum class ItemEffectTarget : int32_t { player = 0, enemy = 1, both = 2, none = 3 };

// The side of an effect code; none for a code no effect has.
std::optional<ItemEffectTarget> ItemEffectTargetOf(int32_t effectType);
// The effect acts on the enemy (alone or with the player), so it needs a battle.
bool ItemEffectTouchesEnemy(int32_t effectType);

}  // namespace qb
