/*
 * Works in the same steps as ChoiceTreasurePoisonLarge, with its own damage per rank and sum. The
 * rank goes only into the damage call; the money is the same at every rank.
 */
#include "events/ChoiceTreasurePoisonSmall.h"

#include "events/TreasurePoisonGas.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceTreasurePoisonSmall::ChoiceTreasurePoisonSmall(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceCollectSome) {}

std::string ChoiceTreasurePoisonSmall::GetDesc() const { return Format(ID::ChoiceDamageAndMoney, {hpMinus, money}); }

void ChoiceTreasurePoisonSmall::UpdateValue(Player& player, int32_t rank) {
    hpMinus = TreasurePoisonGas::Damage(player, DAMAGE_PER_RANK, rank);
    money = MONEY;
}

// The player has to keep at least 1 HP: a cost of 10 is open to a player with 11 HP, but not to
// one with 10.
bool ChoiceTreasurePoisonSmall::IsAvailable(const Player& player) const { return hpMinus < player.GetHP(); }

bool ChoiceTreasurePoisonSmall::Execute(Player& player) {
    player.ChangeHP(-hpMinus, Defs::DAMAGE_TYPE::gameEvent);
    player.ChangeMoney(money);
    Move();
    return true;
}

}  // namespace qb
