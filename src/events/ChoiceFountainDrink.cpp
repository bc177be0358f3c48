/*
 * Heals by an amount that UpdateValue stores, so the text, the availability and the healing agree.
 */
#include "events/ChoiceFountainDrink.h"

#include "events/ChoiceHeal.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceFountainDrink::ChoiceFountainDrink(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceDrink) {}

std::string ChoiceFountainDrink::GetDesc() const {
    if (valueHP <= 0) return Text(ID::ChoiceRestHPFull);
    return Format(ID::ChoiceRestValue, {valueHP});
}

// Uses the healing rule of ChoiceHeal, so a change there changes the well too.
void ChoiceFountainDrink::UpdateValue(Player& player, int32_t) { valueHP = ChoiceHeal::HealValue(player); }

// Also false until UpdateValue has run, as the amount starts at 0.
bool ChoiceFountainDrink::IsAvailable(const Player&) const { return valueHP > 0; }

bool ChoiceFountainDrink::Execute(Player& player) {
    player.ChangeHP(valueHP, Defs::DAMAGE_TYPE::gameEvent);
    Move();
    return true;
}

}  // namespace qb
