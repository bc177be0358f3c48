/*
 * Trades gold for the removal of the cursed skull. UpdateValue sets the price, which the
 * description, the availability test and the payment then share.
 */
#include "events/ChoiceDisenchantSkull.h"

#include "events/RelicCheck.h"
#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceDisenchantSkull::ChoiceDisenchantSkull(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceBreakCurse) {}

std::string ChoiceDisenchantSkull::GetDesc() const { return Format(ID::ChoiceBreakCursePay, {value}); }

void ChoiceDisenchantSkull::UpdateValue(Player&, int32_t) { value = IsManiacEvent() ? PRICE_MANIAC : PRICE; }

bool ChoiceDisenchantSkull::IsAvailable(const Player& player) const {
    // Exactly the price is enough: 200 gold passes in a normal event, 499 fails in a maniac one.
    return player.GetMoney() >= value && RelicCheck::Holds(player, Defs::RELICS::cursed_skull);
}

bool ChoiceDisenchantSkull::Execute(Player& player) {
    player.ChangeMoney(-value);
    context.playerObjManager.RemoveObj(Defs::RELICS::cursed_skull);
    Move();
    return true;
}

}  // namespace qb
