#pragma once

#include <cstdint>

namespace qb {

class Player;

// The gas of the poisoned treasure trove: perRank x rank damage, scaled by the adventurer's
// resistance against poison (all of it at no resistance, half at 1, none from 2 on).
class TreasurePoisonGas {
public:
    static int32_t Damage(const Player& player, int32_t perRank, int32_t rank);
};

}  // namespace qb
