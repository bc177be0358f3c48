/*
 * Pays gold and puts the cursed skull straight into the inventory, with no reward screen on which
 * it could be skipped.
 */
#include "events/ChoiceGetCursedSkull.h"

#include <memory>

#include "player/Player.h"
#include "player/Relic.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceGetCursedSkull::ChoiceGetCursedSkull(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceGet) {}

std::string ChoiceGetCursedSkull::GetDesc() const { return Format(ID::ChoiceGetCurse, {value}); }

// Must run before Execute, which would otherwise pay 0 and still add the relic.
void ChoiceGetCursedSkull::UpdateValue(Player&, int32_t) { value = IsManiacEvent() ? MONEY_MANIAC : MONEY; }

bool ChoiceGetCursedSkull::Execute(Player& player) {
    player.ChangeMoney(value);
    context.playerObjManager.Add(std::make_shared<Relic>(context.relics.At(Defs::RELICS::cursed_skull)));
    Move();
    return true;
}

}  // namespace qb
