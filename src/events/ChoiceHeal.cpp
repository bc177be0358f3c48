/*
 * Heals the player by an amount fixed in UpdateValue. The text, the availability check and Execute
 * all read that stored amount, so they agree with each other.
 */
#include "events/ChoiceHeal.h"

#include <algorithm>

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceHeal::ChoiceHeal(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceRest) {}

int32_t ChoiceHeal::HealValue(const Player& player) {
    // With a maximum of 25, a player at 5 HP gets min(20, 13) = 13, and one at 20 HP gets only the
    // missing 5.
    return std::min(player.GetHPMax() - player.GetHP(), (player.GetHPMax() + 1) / 2);
}

std::string ChoiceHeal::GetDesc() const {
    if (valueHP <= 0) return Text(ID::ChoiceRestHPFull);
    return Format(ID::ChoiceRestValue, {valueHP});
}

void ChoiceHeal::UpdateValue(Player& player, int32_t) { valueHP = HealValue(player); }

bool ChoiceHeal::IsAvailable(const Player&) const { return valueHP > 0; }

bool ChoiceHeal::Execute(Player& player) {
    player.ChangeHP(valueHP, Defs::DAMAGE_TYPE::gameEvent);
    Move();
    return true;
}

}  // namespace qb
