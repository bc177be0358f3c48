#include "events/RandomFuncPrizes.h"

#include "player/Player.h"

namespace qb {

void RandomFuncPrizes::AddElementalCurseRelic(Player& player) {
    if (auto curse = random.GetElementalCurseRelic(player.GetCharacterRelics())) objManager.Add(curse);
}

}  // namespace qb
