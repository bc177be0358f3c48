/*
 * Hands the curse draw the object manager along with the adventurer.
 */
#include "events/RandomFuncPrizes.h"

#include "player/Player.h"

namespace qb {

void RandomFuncPrizes::AddElementalCurseRelic(Player& player) {
    random.AddElementalCurseRelic(player, objManager);
}

}  // namespace qb
