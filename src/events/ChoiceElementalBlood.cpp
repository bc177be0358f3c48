/*
 * Trades HP for a chance at a relic, with one rate that UpdateValue takes from the current HP.
 */
#include "events/ChoiceElementalBlood.h"

#include <algorithm>

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceElementalBlood::ChoiceElementalBlood(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceElementalBlood) {}

// The same number is the damage and the chance.
std::string ChoiceElementalBlood::GetDesc() const { return Format(ID::ChoiceElementalBloodResult, {rate, rate}); }

// One HP always remains.
void ChoiceElementalBlood::UpdateValue(Player& player, int32_t r) {
    rank = r;
    // 31 HP give a rate of 30, and 250 HP are capped at 100.
    rate = std::min(player.GetHP() - 1, RATE_MAX);
}

bool ChoiceElementalBlood::IsAvailable(const Player& player) const { return player.GetHP() > 1; }

bool ChoiceElementalBlood::Execute(Player& player) {
    player.ChangeHP(-rate, Defs::DAMAGE_TYPE::gameEvent);
    // The draw runs from 0 to 99, so a rate of 30 wins on 0 to 29 and a rate of 100 wins every
    // time.
    if (context.random.Range(0, 100) < rate) {
        Reward({context.prizes.GetRandomRelic(rank)});
    } else {
        Move();
    }
    return true;
}

}  // namespace qb
