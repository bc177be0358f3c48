/*
 * Draws the gold once in UpdateValue and keeps it, so Execute pays the sum the description names.
 */
#include "events/ChoiceGetMoney.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceGetMoney::ChoiceGetMoney(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceGetMoneyName) {}

std::string ChoiceGetMoney::GetDesc() const { return Format(ID::ChoiceGetMoneyDesc, {value}); }

void ChoiceGetMoney::UpdateValue(Player&, int32_t rank) {
    // Rank 2 gives 45 to 119.
    value = context.random.Range(MONEY_MIN_PER_STEP * (rank + 1), MONEY_MAX_PER_STEP * (rank + 1));
}

bool ChoiceGetMoney::Execute(Player& player) {
    player.ChangeMoney(value);
    Move();
    return true;
}

}  // namespace qb
