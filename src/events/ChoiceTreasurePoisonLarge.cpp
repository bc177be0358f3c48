/*
 * Trades HP for a fixed sum of money. UpdateValue stores the damage computed by
 * TreasurePoisonGas::Damage, and the text, the check and Execute use that figure without working
 * it out again.
 */
#include "events/ChoiceTreasurePoisonLarge.h"

#include "events/TreasurePoisonGas.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceTreasurePoisonLarge::ChoiceTreasurePoisonLarge(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceCollectMax) {}

std::string ChoiceTreasurePoisonLarge::GetDesc() const { return Format(ID::ChoiceDamageAndMoney, {hpMinus, money}); }

void ChoiceTreasurePoisonLarge::UpdateValue(Player& player, int32_t rank) {
    hpMinus = TreasurePoisonGas::Damage(player, DAMAGE_PER_RANK, rank);
    money = MONEY;
}

// The comparison is strict, so the cost has to leave at least 1 HP: with 20 HP, 19 is allowed and
// 20 is not.
bool ChoiceTreasurePoisonLarge::IsAvailable(const Player& player) const { return hpMinus < player.GetHP(); }

bool ChoiceTreasurePoisonLarge::Execute(Player& player) {
    player.ChangeHP(-hpMinus, Defs::DAMAGE_TYPE::gameEvent);
    player.ChangeMoney(money);
    Move();
    return true;
}

}  // namespace qb
