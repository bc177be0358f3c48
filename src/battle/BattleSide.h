#pragma once

#include <cstdint>
#include <string_view>

namespace qb {

// Which combatant a step is shown on or by.
enum class BattleSide : int32_t { Player = 0, Enemy = 1 };

constexpr BattleSide Opponent(BattleSide side) {
    return side == BattleSide::Player ? BattleSide::Enemy : BattleSide::Player;
}

constexpr std::string_view ToString(BattleSide side) { return side == BattleSide::Player ? "Player" : "Enemy"; }

}  // namespace qb
