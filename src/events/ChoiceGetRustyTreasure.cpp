/*
 * Charges HP by rank and offers one good prize. UpdateValue must run first, as it stores both the
 * cost and the rank.
 */
#include "events/ChoiceGetRustyTreasure.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceGetRustyTreasure::ChoiceGetRustyTreasure(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoicePryOpen) {}

std::string ChoiceGetRustyTreasure::GetDesc() const { return Format(ID::ChoicePryOpenTreasure, {hpMinus}); }

void ChoiceGetRustyTreasure::UpdateValue(Player&, int32_t r) {
    // Rank 3 costs 15 HP: a player with 15 can't choose it, one with 16 keeps 1.
    hpMinus = DAMAGE_PER_RANK * r;
    rank = r;
}

// The cost must leave the adventurer alive.
bool ChoiceGetRustyTreasure::IsAvailable(const Player& player) const { return hpMinus < player.GetHP(); }

bool ChoiceGetRustyTreasure::Execute(Player& player) {
    player.ChangeHP(-hpMinus, Defs::DAMAGE_TYPE::gameEvent);
    Reward(context.prizes.GetRandomObjGood(rank, PRIZE_NUM));
    return true;
}

}  // namespace qb
