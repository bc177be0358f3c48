/*
 * Trades HP for defence. UpdateValue works out both amounts from the rank, the text shows them,
 * and Execute applies them before moving on.
 */
#include "events/ChoiceStoneFall.h"

#include <algorithm>

#include "player/Player.h"

namespace qb {

using ID = StringGetter::StringID;

ChoiceStoneFall::ChoiceStoneFall(const EventContext& eventContext) : ChoiceBase(eventContext, ID::ChoiceLookUp) {}

std::string ChoiceStoneFall::GetDesc() const {
    if (hpMinus > 0) return Format(ID::ChoiceLookUpDamage, {hpMinus, defUpValue});
    return Format(ID::ChoiceLookUpNoDamage, {defUpValue});
}

// The damage is capped so that one HP always remains.
void ChoiceStoneFall::UpdateValue(Player& player, int32_t rank) {
    const int32_t perRank = IsManiacEvent() ? DAMAGE_PER_RANK_MANIAC : DAMAGE_PER_RANK;
    // At rank 4 without the maniac rate the damage is 5 * 4 = 20. A player with 12 HP loses 11
    // instead, and one with 1 HP loses 0, which selects the no-damage text.
    hpMinus = std::min(perRank * rank, player.GetHP() - 1);
    defUpValue = rank;
}

bool ChoiceStoneFall::Execute(Player& player) {
    player.ChangeHP(-hpMinus, Defs::DAMAGE_TYPE::gameEvent);
    player.characterStatus.ChangeDEF(defUpValue);
    Move();
    return true;
}

}  // namespace qb
