/*
 * Offers a single potion as a reward list.
 */
#include "events/ChoiceFountainDraw.h"

#include <memory>

#include "player/Item.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceFountainDraw::ChoiceFountainDraw(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoicePumped) {}

std::string ChoiceFountainDraw::GetDesc() const { return Text(ID::ChoiceGetPotion); }

bool ChoiceFountainDraw::Execute(Player&) {
    // There is no Move here, because the reward flow itself returns to walking when its lists are
    // done.
    Reward({std::make_shared<Item>(context.items.At(POTION_POSITION))});
    return true;
}

}  // namespace qb
