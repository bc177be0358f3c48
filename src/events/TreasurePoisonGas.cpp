#include "events/TreasurePoisonGas.h"

#include "battle/Effect.h"
#include "battle/RegistFunc.h"
#include "player/Player.h"
#include "rules/Defs.h"

namespace qb {

int32_t TreasurePoisonGas::Damage(const Player& player, int32_t perRank, int32_t rank) {
    const Effect gas(Defs::EFFECTS::poison, 1, 1);
    const int32_t factor = RegistFunc::RegistValueToEffectPercent(player.GetEffectRegistValue(gas));
    // Multiply first: rank 4 at half resistance must give 20 x 4 x 64 / 128 = 40.
    return perRank * rank * factor / Defs::REGIST_BASE;
}

}  // namespace qb
