/*
 * Offers one good object to a player whose attack reaches a threshold. UpdateValue derives that
 * threshold from the rank and stores both, so it has to run before the text, the check or the
 * reward is used.
 */
#include "events/ChoiceGetRustyTreasureGood.h"

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceGetRustyTreasureGood::ChoiceGetRustyTreasureGood(const EventContext& eventContext)
    : ChoiceBase(eventContext, ID::ChoiceSwordPlay) {}

std::string ChoiceGetRustyTreasureGood::GetDesc() const { return Format(ID::ChoiceSwordTreasure, {conditionAtk}); }

void ChoiceGetRustyTreasureGood::UpdateValue(Player&, int32_t r) {
    // At rank 3 the attack needed is 8 * 3 = 24, and exactly 24 is enough.
    conditionAtk = ATK_PER_RANK * r;
    rank = r;
}

bool ChoiceGetRustyTreasureGood::IsAvailable(const Player& player) const { return player.GetAtk() >= conditionAtk; }

bool ChoiceGetRustyTreasureGood::Execute(Player&) {
    Reward(context.prizes.GetRandomObjGood(rank, PRIZE_NUM));
    return true;
}

}  // namespace qb
