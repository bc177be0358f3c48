/*
 * Takes a fixed price, then draws for a relic of the stored rank; a lost draw just returns to
 * walking.
 */
#include "events/ChoiceElementalMoney.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceElementalMoney::ChoiceElementalMoney(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceElementalMoney) {}

std::string ChoiceElementalMoney::GetDesc() const { return Text(ID::ChoiceElementalMoneyResult); }

void ChoiceElementalMoney::UpdateValue(Player&, int32_t r) { rank = r; }

bool ChoiceElementalMoney::IsAvailable(const Player& player) const { return player.GetMoney() >= PRICE; }

bool ChoiceElementalMoney::Execute(Player& player) {
    player.ChangeMoney(-PRICE);
    // Draws of 0 to 79 win and 80 to 99 lose; the gold is gone either way.
    if (context.random.Range(0, 100) < RETURN_RATE) {
        Reward({context.prizes.GetRandomRelic(rank)});
    } else {
        Move();
    }
    return true;
}

}  // namespace qb
