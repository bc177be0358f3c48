#include "events/ChoiceGetMoney.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceGetMoney::ChoiceGetMoney(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceGetMoneyName) {}

std::string ChoiceGetMoney::GetDesc() const { return Format(ID::ChoiceGetMoneyDesc, {value}); }

// From 15 to 40 gold per step of (rank + 1), the upper end excluded.
void ChoiceGetMoney::UpdateValue(Player&, int32_t rank) {
    value = context.random.Range(15 * (rank + 1), 40 * (rank + 1));
}

bool ChoiceGetMoney::Execute(Player& player) {
    player.ChangeMoney(value);
    Move();
    return true;
}

}  // namespace qb
